#include "key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform.h"

namespace lumavek::ui {

KeyAction FilterKey(FieldKind kind, QChar typed, const QString& text, const QString& separator)
{
    const QChar kBackspace(8);
    const QChar kMinus('-');
    const bool isSeparator = separator.size() == 1 && typed == separator.front();
    const bool allowed = typed == kBackspace || (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'))
                         || isSeparator || (kind == FieldKind::SignedNumber && typed == kMinus);
    if (!allowed) return KeyAction::Discard;
    if (isSeparator && text.contains(separator)) return KeyAction::Discard;
    if (kind == FieldKind::SignedNumber && typed == kMinus) return KeyAction::PrependMinus;
    return KeyAction::Accept;
}

KeyFilter::KeyFilter(FieldKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

KeyFilter* KeyFilter::Install(QLineEdit* field, FieldKind kind)
{
    auto* filter = new KeyFilter(kind, field);
    field->installEventFilter(filter);
    return filter;
}

namespace {

// The character a key press types, as a character-only keyboard event
// would deliver it; a null QChar for keys that type nothing.
QChar TypedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return QChar();  // focus moves and editing keys, not characters
    default:
        break;
    }
    // Alt combinations are menu and mnemonic keys, not typed characters.
    if (event.modifiers() & Qt::AltModifier) return QChar();
    const QString text = event.text();
    if (text.isEmpty()) return QChar();
    // Ctrl with a key types a control character (Ctrl+V is 22).
    if ((event.modifiers() & Qt::ControlModifier) && text.front() >= QLatin1Char(' '))
        return QChar(1);
    return text.front();
}

}  // namespace

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QChar typed = TypedCharacter(key);
    if (typed.isNull()) return false;
    if (key.text().size() > 1) return true;  // several characters at once are not typing
    bool consumed = false;
    Guarded([&] {
        switch (FilterKey(kind_, typed, field->text(), DecimalSeparator())) {
        case KeyAction::Accept:
            consumed = false;
            break;
        case KeyAction::Discard:
            consumed = true;
            break;
        case KeyAction::PrependMinus:
            field->setText(QLatin1Char('-') + field->text());
            field->end(false);
            consumed = true;
            break;
        }
    });
    return consumed;
}

}  // namespace lumavek::ui
