#pragma once
// The key filter of the numeric entry fields: only digits, the locale's
// decimal separator (once) and backspace get through; signed fields turn a
// typed minus into a minus put in front of the text. The point and the comma
// both type the locale's separator, so a number typed with either keeps its
// decimals. Typing is judged character by character, whatever the way it
// comes in: key presses with any modifier and input-method commits.
//
// A paste (the paste keys, the context menu, the middle button, a drop) is
// judged whole: it goes in only when the field then holds a number text the
// filter would have let the user type, and otherwise changes nothing and
// beeps. Dropping some of its characters would quietly turn a pasted number
// into another one ("2,5E2" into "2,52", "1.234,5" into "1,2345").

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMimeData;
class QPoint;

namespace forms {

enum class FieldKind {
    Number,        // digits and the decimal separator
    SignedNumber,  // and a typed "-", which is put in front of the text
};

enum class KeyAction {
    Accept,        // EnteredCharacter(typed) goes into the field
    Discard,       // the character is dropped
    PrependMinus,  // the character is dropped and "-" is put before the text
};

// The character a typed one enters the field as: the point and the comma
// (also the keypad's decimal key, which types one of them) stand for the
// locale's decimal separator; every other character stands for itself.
QChar EnteredCharacter(QChar typed, const QString& separator);

// What happens to one typed character in a field holding text. A minus
// typed over a selection replaces the selection like any other character
// (selecting "60" and typing "-20" gives "-20"); without one it goes in
// front of the text.
KeyAction FilterKey(FieldKind kind, QChar typed, const QString& text, const QString& separator,
                    bool overSelection = false);

// Types one character into the field through the filter, as a key press
// would: the selection is replaced by an accepted character.
void TypeCharacter(QLineEdit* field, FieldKind kind, QChar typed);
// Types text into the field character by character through the filter.
// Control characters (line breaks, tabs) in the text are dropped.
void TypeText(QLineEdit* field, FieldKind kind, const QString& text);

// Whether the text is one the filter lets the user type into this kind of
// field: digits, at most one decimal separator anywhere, and in a signed
// field one minus in front. The empty text is one.
bool IsNumberText(FieldKind kind, const QString& text, const QString& separator);

// The longest text a paste takes. Longer ones are refused before any of
// their characters is looked at, so no paste can keep the window busy.
inline constexpr qsizetype kMaxPasteLength = 64;

enum class PasteVerdict {
    Accept,     // PasteDecision::Inserted goes in
    TooLong,    // more than kMaxPasteLength characters
    Empty,      // nothing left to paste
    NotANumber, // the field would not hold a number text
};

struct PasteDecision {
    PasteVerdict Verdict;
    QString Inserted;  // what goes between `before` and `after` when accepted
};

// What pasting `pasted` into a field does, the field's text being `before`
// the selection (or the caret), the selection, and `after` it. Blanks (also
// the no-break and thin spaces that write thousands) and one line end at the
// end are dropped; the point and the comma become the locale's separator, as
// when typed. The rest goes in whole when before + it + after is a number
// text, and not at all otherwise.
PasteDecision DecidePaste(FieldKind kind, const QString& pasted, const QString& before, const QString& after,
                          const QString& separator);

// Applies the filter to everything that enters the fields it is installed
// on. Keys that type no character (arrows, Delete, Home, Tab ...), menu
// mnemonics, shortcuts and the standard editing shortcuts (select all,
// copy, cut, undo, redo) pass.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(FieldKind kind, QObject* parent);
    FieldKind Kind() const { return kind_; }
    // Installs a filter of this kind on the field; the field owns it.
    static KeyFilter* Install(QLineEdit* field, FieldKind kind);
    // The filter installed on the field, or null.
    static KeyFilter* Of(const QLineEdit* field);

    // What the paste keys and the context menu's paste do in a filtered
    // field: the clipboard's text replaces the selection, or nothing changes
    // and the platform beeps.
    void Paste(QLineEdit* field);

signals:
    // A paste was refused (after the beep).
    void PasteRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pastes at the position (-1: over the selection, or at the caret).
    bool PasteText(QLineEdit* field, const QString& pasted, int at);
    bool KeyPress(QLineEdit* field, const QKeyEvent& event);
    bool InputMethod(QLineEdit* field, const QInputMethodEvent& event) const;
    bool Drop(QLineEdit* field, const QMimeData* data, QPoint at);
    void ContextMenu(QLineEdit* field, QPoint globalAt);
    FieldKind kind_;
    // The caret and selection as a drag came in: the field moves its caret
    // to show where the text would go, and a refused drop puts them back.
    struct Caret {
        int Position = 0;
        int SelectionStart = -1;
        int SelectionLength = 0;
    };
    Caret beforeDrag_;
};

}  // namespace forms
