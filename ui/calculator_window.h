#pragma once
// The base of the calculator windows: a fixed-size modal window at its
// designed position, built from group boxes holding an entry field and its
// unit label, with a picture area that shows the focused field's picture,
// a reset over the Tagged text fields, and no default or cancel button.

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "key_filter.h"
#include "model.h"
#include "model_save.h"
#include "platform.h"
#include "widgets.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QShowEvent;
class QGroupBox;
class QMenu;
class QMenuBar;
class QLabel;
class QStatusBar;
class QLineEdit;
class QPushButton;

namespace lumavek::ui {

class StatusWarning;

// Colour of the result group boxes: red 171, green 175, blue 175.
inline const QColor kResultGroupColour{171, 175, 175};
// The window-text colour of the light palette the windows were designed
// with, for texts on a background whose colour is fixed.
inline const QColor kDesignedWindowText{0, 0, 0};

// One entry field in a group box of its own, with its unit label.
struct EntryGroup {
    QString GroupName;     // "GroupBox2"
    QString Caption;       // "Rozpětí křídla"
    QRect Group;           // in the parent
    QString FieldName;     // "EditL"
    QRect Field;           // in the group box
    FieldKind Kind = FieldKind::Number;
    int Tag = 1;
    QString Picture;       // shown when the field receives the focus
    QString UnitName;      // "Label1"
    QString Unit;          // "mm"
    QPoint UnitPosition;   // in the group box
    int UnitWidth = 0;     // 0: as wide as its text
};

// Short names for the entry tables of the windows.
inline constexpr FieldKind kNumber = FieldKind::Number;
inline constexpr FieldKind kSigned = FieldKind::SignedNumber;

// How the entry boxes of one kind are laid out inside: the box's size, the
// field's place, and the unit label's place and width (0: as wide as its
// text; the margin's "%bSAT" gets a fixed width, as it was laid out).
struct EntryBoxLayout {
    QSize Box;
    QRect Field;
    QPoint Unit;
    int UnitWidth = 0;
};
// One of the four small boxes of a surface in the two-surface windows:
// span, root chord, tip chord and leading-edge offset.
inline const EntryBoxLayout kSurfaceBox{QSize(113, 41), QRect(8, 14, 50, 21), QPoint(64, 18), 0};

// One row of a window's entry table: the box's layout and place, its field
// and the picture and unit that go with it.
struct EntryRowText {
    const char* Group;
    const char* Caption;
    QPoint At;  // of the box in its parent
    const char* Field;
    FieldKind Kind;
    const char* Picture;
    const char* UnitName;
    const char* Unit = "mm";
    int Tag = 1;
};
EntryGroup Entry(const EntryBoxLayout& layout, const EntryRowText& row);

// A row of the table an entry field is made from: the window's member that
// holds the field, the box it stands in, and its group.
template <class Form>
struct EntryRow {
    QLineEdit* Form::*Member;
    QWidget* Parent;
    EntryGroup Entry;
};

// A field's text as the calculations read it.
std::string Utf8(const QLineEdit* field);

// A window's menu bar over its client area: the controls stand in the
// client at the coordinates they were designed at, and the window is as much
// taller as the menu bar is high. With a status bar (the calculator windows)
// also as much taller as that, which stands below the client.
struct MenuFrame {
    QMenuBar* Bar = nullptr;
    QWidget* Client = nullptr;
    QStatusBar* Status = nullptr;
};
MenuFrame AddMenuFrame(QWidget* window, QSize clientSize, bool statusBar = false);

class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    // clientSize is fixed; position is the designed place of the window's
    // top-left corner on the screen; layout is the model the window
    // calculates.
    CalculatorWindow(QWidget* parent, const QString& caption, QSize clientSize, QPoint position,
                     model::Layout layout);

    // The area the controls stand in, below the menu bar.
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // Below the client area ("StatusBar"): the warning about the result shown.
    QStatusBar* StatusBar() const { return statusBar_; }

    // ---- the warning line ----
    // A result that must not be trusted for the model says why, in red in
    // the status bar, until ClearWarning (the window's next calculation).
    void ShowWarning(const QString& text);
    void ClearWarning();
    QString Warning() const;

    // ---- the model file ----
    model::Layout Layout() const { return layout_; }
    // The file of the model the window shows; empty when it shows none.
    QString ModelPath() const { return path_; }
    // The model differs from the one saved last (or opened); in a window
    // without a file, from an empty one: a text typed, a check made or
    // another band set.
    bool IsModelModified() const;
    // The model the window shows now: the entry texts ("." as separator)
    // with what the file held besides them.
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
    // of another layout closes this window and leaves it to the opener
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
    // A model of another layout this window closed for; the chooser opens
    // it in the right window.
    struct ModelToOpen {
        model::Model Model;
        QString Path;
        std::optional<model::FileStamp> Stamp;
    };
    std::optional<ModelToOpen> TakeModelToOpen();

    // The picture area (Image1) and its frame (Shape1); null in a window
    // that draws its pictures itself.
    PictureArea* Picture() const { return picture_; }

    // The entry field's picture file, its class, and the fields in creation order.
    QString FieldPicture(const QLineEdit* field) const;
    QList<QLineEdit*> EntryFields() const;

    // "Vynulovat": empties every single-line text field of the window with a
    // Tag above 0; the picture, the focus and all else stay.
    void ResetFields();

    // ---- the last successful calculation ----
    // "Výpočet" (of a flying wing, "Výpočet 1"), as the button runs it.
    virtual void Calculate() = 0;
    // The model the last successful calculation was made from, as
    // CurrentModel gave it then; none before the first one.
    const std::optional<model::Model>& CalculatedModel() const { return calculated_; }
    // An entry text has changed since that calculation: the results were
    // emptied, and what shows that calculation no longer agrees with the
    // window.
    bool IsStale() const;
    // An edit of the model's entries outside the entry fields (its panels):
    // as a changed text, the results are emptied and the last calculation no
    // longer stands for the window.
    void NoteEntryEdit();

    // What the picture area tells screen readers about a picture file: the
    // description given for it, or for a field's picture the dimension it
    // marks.
    QString PictureDescription(const QString& fileName) const;

signals:
    // A successful calculation; CalculatedModel is its model.
    void Calculated();
    // An entry text left the texts of the last successful calculation, or
    // that calculation was forgotten (a model opened, "Nový model").
    void Stale();

protected:
    // ---- building the window ----
    QGroupBox* AddGroupBox(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& geometry);
    // A label; width 0 sizes it to its text, as an auto-sized label.
    QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                     int width = 0, const QFont& font = QFont());
    // An entry field: key filter of its kind, and on focus its picture.
    QLineEdit* AddEntryField(QWidget* parent, const QString& name, const QRect& geometry,
                             FieldKind kind, int tag, const QString& pictureFile);
    // A group box holding an entry field and its unit label; returns the field.
    QLineEdit* AddEntryGroup(QWidget* parent, const EntryGroup& entry);
    // The entry fields of a table, in its order (the tab order), each into
    // the window's member the row names.
    template <class Form>
    void AddEntryRows(Form* form, std::initializer_list<EntryRow<Form>> rows)
    {
        for (const EntryRow<Form>& row : rows) form->*row.Member = AddEntryGroup(row.Parent, row.Entry);
    }
    // A result field: editable, no filter, no picture.
    QLineEdit* AddResultField(QWidget* parent, const QString& name, const QRect& geometry, int tag);
    // A calculated number as the windows show numbers, and in a result field.
    static QString NumberText(double value);
    static void ShowNumber(QLineEdit* field, double value);
    // A push button that is never the default button; its handler runs guarded.
    QPushButton* AddButton(const QString& name, const QString& caption, const QRect& geometry,
                           const QFont& font, std::function<void()> onClick);
    // Shape1 at framePosition, 2 pixels larger on each side than Image1,
    // which shows the built-in picture.
    PictureArea* AddPictureArea(QPoint framePosition, QSize pictureSize, const QImage& builtIn);
    // Colours a result group: its own background and caption colour; inner
    // group boxes take the background but keep the window-text colour.
    void ColourResultGroup(QGroupBox* outer, std::initializer_list<QGroupBox*> inner,
                           const QColor& captionColour = Qt::red);
    // The tab order, first to last.
    void SetTabOrder(std::initializer_list<QWidget*> order);
    // Names a control for screen readers (and describes it, where that
    // helps); an entry field also shows the name as its tooltip.
    void Speak(QWidget* control, const QString& name, const QString& description = QString());
    // The description of one picture file, for PictureDescription.
    void DescribePicture(const QString& fileName, const QString& description);
    // The control that shows the pictures and describes them; Image1 unless
    // the window draws its pictures itself.
    void SetDescribedPicture(QWidget* area, const QString& name, const QString& description);
    // Tells screen readers what the picture area shows now.
    void PictureShown(const QString& fileName);

    // ---- behaviour ----
    // Runs when an entry field receives the focus: shows its picture.
    virtual void EntryFieldEnter(QLineEdit* field);
    // Shows a picture file of the images folder in the picture area.
    virtual void ShowPicture(const QString& fileName);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // "Nápověda" ▸ "Jak na to?".
    virtual void ShowHelp();
    // The layout's part of a model beyond the entry texts (the flying wing's
    // reading of the chart).
    virtual void AddToModel(model::Model& model) const;
    // Runs after a model's texts were put into the fields: the calculation,
    // so that the results and all that shows them agree with the texts.
    virtual void ModelShown(const model::Model& model);
    void showEvent(QShowEvent* event) override;
    // Back to the state of a freshly opened window, fields empty.
    virtual void ClearForModel();

private:
    // The described controls' parent: the client area for the window itself.
    QWidget* In(QWidget* parent) const { return !parent || parent == this ? client_ : parent; }
    void BuildMenus();
    void UpdateTitle();
    QStringList EntryTexts() const;
    // An entry field's text changed: the results are emptied and the last
    // calculation no longer stands for the window; a text set again to
    // what it was changes nothing.
    void EntryTextChanged(QLineEdit* field);
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    StatusWarning* warning_ = nullptr;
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

    PictureArea* picture_ = nullptr;
    QImage builtInPicture_;
    QPointer<QWidget> described_;
    QHash<QString, QString> pictureDescriptions_;
    QList<QLineEdit*> entryFields_;
    // Each entry field's text as its last change left it.
    QHash<const QLineEdit*, QString> entryTexts_;
    std::optional<model::Model> calculated_;
    // A model shown before the window was: calculated once it is on the
    // screen, so that a failure's message stands over the window.
    std::optional<model::Model> toCalculate_;
    QPointer<QLineEdit> lastEntered_;
};

}  // namespace lumavek::ui
