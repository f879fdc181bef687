#pragma once
// The model a calculator window shows, as a document: its file, the state it
// was saved or opened in, opening and saving it, the questions before
// unsaved changes would be lost, the list of recent models and the title's
// mark of unsaved changes. One per calculator window, a child of it; the
// windows that show what is calculated from the model follow its signals.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/model.h"
#include "model/model_save.h"

class QWidget;

namespace lumavek::ui {

class CalculationRecord;

// What shows a document's model and takes it from the user: the calculator
// window, with its entry fields.
class ModelView {
public:
    // The entry texts as the model file holds them ("." as the separator),
    // in the order of the layout's fields.
    virtual QStringList ModelTexts() const = 0;
    // The layout's part of a model beyond the entry texts.
    virtual void AddToModel(model::Model& model) const = 0;
    // Back to the state of a freshly opened window, fields empty.
    virtual void ClearForModel() = 0;
    // The model's texts into the emptied fields.
    virtual void ShowTexts(const model::Model& model) = 0;
    // The model shown has been taken (its file, its saved state): what is
    // calculated from it follows.
    virtual void ModelTaken(const model::Model& model) = 0;

protected:
    ~ModelView() = default;
};

class ModelDocument : public QObject {
    Q_OBJECT
public:
    // window: the calculator window (the parent of the questions, and the
    // one whose title shows the model), which is also view.
    ModelDocument(QWidget* window, ModelView* view, const QString& caption, model::Layout layout);

    model::Layout Layout() const { return layout_; }
    // The record of the window's calculations.
    CalculationRecord* Record() const { return record_; }

    // The file of the model shown; empty when there is none.
    QString ModelPath() const { return path_; }
    // The model differs from the one saved last (or opened); without a file,
    // from an empty one: a text typed, a check made or another band set.
    bool IsModelModified() const;
    // The model shown now: the entry texts ("." as separator) with what the
    // file held besides them.
    model::Model CurrentModel() const;
    // Shows the model read from path: entry fields filled as after typing
    // them into a fresh window. stamp: what the file held when the model was
    // read from it; when not given, what it holds now.
    void ShowModel(const model::Model& model, const QString& path,
                   std::optional<model::FileStamp> stamp = std::nullopt);
    // "Nový model": empty fields, no file, as after a fresh opening; false
    // when the user keeps the unsaved changes.
    bool NewModel();
    // Opens the model at path here (asking about unsaved changes first); one
    // of another layout closes the window and leaves it to the opener
    // (TakeModelToOpen). False when nothing was opened.
    bool OpenModelFile(const QString& path);
    // "Otevřít model…".
    bool OpenModel();
    // "Uložit", "Uložit jako…": false when nothing was saved. Saving over
    // the model's own file that someone else has written since this window
    // read or wrote it asks first.
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString& path);
    // Before the model's unsaved changes would be lost: asks, and saves when
    // told to. True when the window may go on.
    bool MaySetAside();
    // The window is about to close: true when it may (the question is asked
    // unless opening a model of another layout has settled it).
    bool MayClose();
    // A model of another layout the window closed for; the chooser opens it
    // in the right window.
    struct ModelToOpen {
        model::Model Model;
        QString Path;
        std::optional<model::FileStamp> Stamp;
    };
    std::optional<ModelToOpen> TakeModelToOpen();

    // The model the last successful calculation was made from, as
    // CurrentModel gave it then; none before the first one.
    const std::optional<model::Model>& CalculatedModel() const { return calculated_; }
    // An entry text has changed since that calculation: what shows it no
    // longer agrees with the window.
    bool IsStale() const;

    // An entry text has changed: the title's mark follows.
    void TextsEdited();
    // The window's caption in the language its texts are in now; the title
    // follows.
    void SetCaption(const QString& caption);

signals:
    // A successful calculation; CalculatedModel is its model.
    void Calculated();
    // An entry text left the texts of the last successful calculation, or
    // that calculation was forgotten (a model opened, "Nový model").
    void Stale();
    // The model became modified, or agrees with its file again (saved,
    // opened, a text typed back).
    void ModificationChanged(bool modified);
    // A balance check was made, to be kept with the model.
    void BalanceCheckAdded(const lumavek::model::BalanceEntry& entry);

private:
    void UpdateTitle();
    // The saved state is the one shown now.
    void Settle(const model::Model& saved, const QString& absolutePath, std::optional<model::FileStamp> stamp);

    QPointer<QWidget> window_;
    ModelView* view_;
    CalculationRecord* record_;
    QString caption_;
    model::Layout layout_;
    QString path_;
    model::Model saved_;
    // The texts as the model file holds them, when it was opened or saved.
    QStringList savedTexts_;
    // What the file held when this window read or wrote it last.
    std::optional<model::FileStamp> stamp_;
    std::optional<ModelToOpen> toOpen_;
    // The question about unsaved changes has been answered for this close.
    bool closeAsked_ = false;
    bool modified_ = false;
    // A model is being put into the window: its edits are not the user's.
    bool showing_ = false;
    std::optional<model::Model> calculated_;
};

}  // namespace lumavek::ui
