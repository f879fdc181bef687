#pragma once
// The base of the calculator windows: a described window (the forms kit's
// fixed-size modal window of group boxes, entry fields and a picture area)
// that shows a model of one layout, with its document, its "Soubor" and
// "Nápověda" menus, the "Model" menu the windows made of the model add to,
// the warning line, and model files dropped on it.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "forms/described_window.h"
#include "model/model.h"
#include "ui/model_document.h"
#include "ui/platform.h"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QShowEvent;

namespace lumavek::ui {

class StatusWarning;

// One of the four small boxes of a surface in the two-surface windows:
// span, root chord, tip chord and leading-edge offset.
inline const EntryBoxLayout kSurfaceBox{QSize(113, 41), QRect(8, 14, 50, 21), QPoint(64, 18), 0};

class CalculatorWindow : public DescribedWindow, private ModelView {
    Q_OBJECT
public:
    // clientSize is fixed; position is the designed place of the window's
    // top-left corner on the screen; layout is the model the window
    // calculates.
    CalculatorWindow(QWidget* parent, const TrText& caption, QSize clientSize, QPoint position,
                     model::Layout layout);

    // ---- the warning line ----
    // A result that must not be trusted for the model says why, in red in
    // the status bar, until ClearWarning (the window's next calculation).
    // The text is made again in the window's language at every change of it.
    void ShowWarning(const TrText& text);
    void ClearWarning();
    QString Warning() const;

    // ---- the model file ----
    model::Layout Layout() const { return document_->Layout(); }
    // The model the window shows: its file, opening and saving it.
    ModelDocument* Document() const { return document_; }

    // ---- the calculation ----
    // "Výpočet" (of a flying wing, "Výpočet 1"), as the button runs it.
    virtual void Calculate() = 0;
    // An edit of the model's entries outside the entry fields (its panels):
    // as a changed text, the results are emptied and the last calculation no
    // longer stands for the window.
    void NoteEntryEdit();


protected:
    // The title with the model's file.
    void RemakeTexts() override;
    // ---- behaviour ----
    // An entry text changed: the last calculation no longer stands for the
    // window, and the title's mark follows.
    void EntryEdited(QLineEdit* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // "Nápověda" ▸ "Jak na to?".
    virtual void ShowHelp();
    // The layout's part of a model beyond the entry texts (its surfaces
    // entered as panels; the flying wing's reading of the chart).
    void AddToModel(model::Model& model) const override;
    // Runs after a model's texts were put into the fields: the calculation,
    // so that the results and all that shows them agree with the texts.
    virtual void ModelShown(const model::Model& model);
    void showEvent(QShowEvent* event) override;
    // Back to the state of a freshly opened window, fields empty.
    void ClearForModel() override;

private:
    void BuildMenus();
    // The document's view of the fields.
    QStringList ModelTexts() const override;
    void ShowTexts(const model::Model& model) override;
    void ModelTaken(const model::Model& model) override;
    TrText caption_;
    StatusWarning* warning_ = nullptr;
    ModelDocument* document_ = nullptr;

    // A model shown before the window was: calculated once it is on the
    // screen, so that a failure's message stands over the window.
    std::optional<model::Model> toCalculate_;
};

}  // namespace lumavek::ui
