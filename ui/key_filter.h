#pragma once
// The key filter of the numeric entry fields: only digits, the locale's
// decimal separator (once) and backspace get through; signed fields turn a
// typed minus into a minus put in front of the text. The point and the comma
// both type the locale's separator, so a number typed with either keeps its
// decimals. Every way a character can enter a field is judged by the same
// rule: key presses with any modifier, input-method commits, pasting
// (character by character, like typing) and drag and drop.

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMimeData;
class QPoint;

namespace lumavek::ui {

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

// What happens to one typed character in a field holding text.
KeyAction FilterKey(FieldKind kind, QChar typed, const QString& text, const QString& separator);

// Types one character into the field through the filter, as a key press
// would: the selection is replaced by an accepted character.
void TypeCharacter(QLineEdit* field, FieldKind kind, QChar typed);
// Types text into the field character by character through the filter.
// Control characters (line breaks, tabs) in the text are dropped.
void TypeText(QLineEdit* field, FieldKind kind, const QString& text);

// Applies the filter to everything that enters the fields it is installed
// on. Keys that type no character (arrows, Delete, Home, Tab ...) and the
// standard editing shortcuts (select all, copy, cut, undo, redo) pass; a
// paste types the clipboard's text.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(FieldKind kind, QObject* parent);
    FieldKind Kind() const { return kind_; }
    // Installs a filter of this kind on the field; the field owns it.
    static KeyFilter* Install(QLineEdit* field, FieldKind kind);
    // The filter installed on the field, or null.
    static KeyFilter* Of(const QLineEdit* field);

    // What Ctrl+V and the context menu's paste do in a filtered field.
    void Paste(QLineEdit* field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QLineEdit* field, const QKeyEvent& event) const;
    bool InputMethod(QLineEdit* field, const QInputMethodEvent& event) const;
    void Drop(QLineEdit* field, const QMimeData* data, QPoint at) const;
    void ContextMenu(QLineEdit* field, QPoint globalAt) const;
    FieldKind kind_;
};

}  // namespace lumavek::ui
