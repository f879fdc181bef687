#pragma once
// The base of the toolset's described windows: a fixed-size window at its
// designed position with a menu bar and, where it has one, a status bar;
// its controls stand in the client area at the coordinates they were
// designed at: group boxes holding an entry field and its unit label,
// result fields, buttons that are never the default one, a picture area
// that shows the focused field's picture, a reset over the Tagged text
// fields, and neither Esc nor Enter closing it or pressing a button.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

#include "forms/key_filter.h"
#include "forms/menu_frame.h"
#include "forms/widgets.h"
#include "forms/window_texts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace forms {

// Colour of the result group boxes: red 171, green 175, blue 175.
inline const QColor kResultGroupColour{171, 175, 175};
// The window-text colour of the light palette the windows were designed
// with, for texts on a background whose colour is fixed.
inline const QColor kDesignedWindowText{0, 0, 0};

// One entry field in a group box of its own, with its unit label.
struct EntryGroup {
    QString GroupName;     // "GroupBox2"
    TrText Caption;        // "Rozpětí křídla"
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

// One row of a window's entry table: the box's layout and place, its field
// and the picture and unit that go with it.
struct EntryRowText {
    const char* Group;
    TrText Caption;  // in the window's context (TR_TEXT)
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

class DescribedWindow : public QDialog {
    Q_OBJECT
public:
    // clientSize is fixed; position is the designed place of the window's
    // top-left corner on the screen.
    DescribedWindow(QWidget* parent, const TrText& caption, QSize clientSize, QPoint position,
                    bool statusBar = true);

    // The area the controls stand in, below the menu bar.
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // Below the client area ("StatusBar"); null in a window without one.
    QStatusBar* StatusBar() const { return statusBar_; }

    // The picture area (Image1) and its frame (Shape1); null in a window
    // that draws its pictures itself.
    PictureArea* Picture() const { return picture_; }

    // The entry field's picture file, its class, and the fields in creation order.
    QString FieldPicture(const QLineEdit* field) const;
    QList<QLineEdit*> EntryFields() const;

    // "Vynulovat": empties every single-line text field of the window with a
    // Tag above 0; the picture, the focus and all else stay.
    void ResetFields();

    // What the picture area tells screen readers about a picture file: the
    // description given for it, or for a field's picture the dimension it
    // marks.
    QString PictureDescription(const QString& fileName) const;

    // Sets every text of the window again in the language the installed
    // translations give (a QEvent::LanguageChange calls it): each text the
    // window was built with, from its source, what the window says of the
    // picture it shows, and the texts it makes of data (RemakeTexts).
    void RetranslateTexts();

protected:
    // ---- building the window ----
    QGroupBox* AddGroupBox(QWidget* parent, const QString& name, const TrText& caption,
                           const QRect& geometry);
    // A label; width 0 sizes it to its text, as an auto-sized label.
    QLabel* AddLabel(QWidget* parent, const QString& name, const TrText& text, QPoint position,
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
    QPushButton* AddButton(const QString& name, const TrText& caption, const QRect& geometry,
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
    void Speak(QWidget* control, const TrText& name, const TrText& description = TrText());
    // The description of one picture file, for PictureDescription.
    void DescribePicture(const QString& fileName, const TrText& description);
    // The control that shows the pictures and describes them; Image1 unless
    // the window draws its pictures itself.
    void SetDescribedPicture(QWidget* area, const TrText& name, const TrText& description);
    // Tells screen readers what the picture area shows now.
    void PictureShown(const QString& fileName);
    // The picture area shows its built-in picture again.
    void ShowBuiltInPicture();

    // The window's texts made of data (results, warnings, a title with a
    // file's name), made again in the language of the translations
    // installed now; RetranslateTexts calls it after the kept texts.
    virtual void RemakeTexts() {}

    // ---- behaviour ----
    // Runs when an entry field receives the focus: shows its picture.
    virtual void EntryFieldEnter(QLineEdit* field);
    // Shows a picture file of the images folder in the picture area.
    virtual void ShowPicture(const QString& fileName);
    // Runs when an entry field's text has changed (the results are emptied
    // by then); a text set again to what it was is no change.
    virtual void EntryEdited(QLineEdit* field);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The described controls' parent: the client area for the window itself.
    QWidget* In(QWidget* parent) const { return !parent || parent == this ? client_ : parent; }
    // An entry field's text changed: the results are emptied, as they belong
    // to the texts they were calculated from.
    void EntryTextChanged(QLineEdit* field);
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;

    PictureArea* picture_ = nullptr;
    QImage builtInPicture_;
    QPointer<QWidget> described_;
    QHash<QString, TrText> pictureDescriptions_;
    // The picture file shown last (empty: the built-in picture).
    QString pictureShown_;
    QList<QLineEdit*> entryFields_;
    // Each entry field's text as its last change left it.
    QHash<const QLineEdit*, QString> entryTexts_;
    QPointer<QLineEdit> lastEntered_;
};

}  // namespace forms
