#pragma once
// The key filter of the numeric entry fields: only digits, the locale's
// decimal separator (once) and backspace get through; signed fields turn a
// typed minus into a minus put in front of the text.

#include <QObject>
#include <QString>

class QLineEdit;

namespace lumavek::ui {

enum class FieldKind {
    Number,        // digits and the decimal separator
    SignedNumber,  // and a typed "-", which is put in front of the text
};

enum class KeyAction {
    Accept,        // the character goes into the field
    Discard,       // the character is dropped
    PrependMinus,  // the character is dropped and "-" is put before the text
};

// What happens to one typed character in a field holding text.
KeyAction FilterKey(FieldKind kind, QChar typed, const QString& text, const QString& separator);

// Applies FilterKey to the characters typed into the fields it is installed
// on. Keys that type no character (arrows, Delete, Home, Tab ...) pass.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(FieldKind kind, QObject* parent);
    FieldKind Kind() const { return kind_; }
    // Installs a filter of this kind on the field; the field owns it.
    static KeyFilter* Install(QLineEdit* field, FieldKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldKind kind_;
};

}  // namespace lumavek::ui
