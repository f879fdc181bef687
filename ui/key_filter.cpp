/*
 * Turns whatever enters a numeric line edit into single typed characters and lets one rule decide
 * on each. The event filter sees key presses, input-method commits, drops, context menus and
 * middle clicks before the field does; their handlers end in TypeText, which feeds TypeCharacter,
 * which asks FilterKey and then edits the field. A consumed event does not reach QLineEdit, whose
 * own handling would insert the text unchecked. FilterKey judges against the text already in the
 * field, so characters must go in one after another.
 */
#include "key_filter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

#include "platform.h"

namespace lumavek::ui {

QChar EnteredCharacter(QChar typed, const QString& separator)
{
    // With a separator of any other length the point and the comma stay as typed, and FilterKey
    // then discards them.
    if ((typed == QLatin1Char('.') || typed == QLatin1Char(',')) && separator.size() == 1)
        return separator.front();
    return typed;
}

KeyAction FilterKey(FieldKind kind, QChar typed, const QString& text, const QString& separator)
{
    const QChar kBackspace(8);
    const QChar kMinus('-');
    const QChar entered = EnteredCharacter(typed, separator);
    const bool isSeparator = separator.size() == 1 && entered == separator.front();
    const bool allowed = entered == kBackspace || (entered >= QLatin1Char('0') && entered <= QLatin1Char('9'))
                         || isSeparator || (kind == FieldKind::SignedNumber && entered == kMinus);
    if (!allowed) return KeyAction::Discard;
    // One separator per text: with a comma as separator, "1.2.3" typed into an empty field becomes
    // "1,23", the second point being dropped.
    if (isSeparator && text.contains(separator)) return KeyAction::Discard;
    if (kind == FieldKind::SignedNumber && entered == kMinus) return KeyAction::PrependMinus;
    return KeyAction::Accept;
}

void TypeCharacter(QLineEdit* field, FieldKind kind, QChar typed)
{
    const QString separator = DecimalSeparator();
    switch (FilterKey(kind, typed, field->text(), separator)) {
    case KeyAction::Accept:
        // A backspace comes here only from a direct caller, since TypeText drops control
        // characters.
        if (typed == QChar(8)) field->backspace();
        else field->insert(QString(EnteredCharacter(typed, separator)));
        break;
    case KeyAction::Discard:
        break;
    case KeyAction::PrependMinus:
        // Inserted rather than set, so that Ctrl+Z takes it back.
        field->deselect();
        field->setCursorPosition(0);
        field->insert(QStringLiteral("-"));
        // The cursor goes to the end, so typing goes on behind the number: "5", "-", "3" gives
        // "-53" in a signed field.
        field->end(false);
        break;
    }
}

void TypeText(QLineEdit* field, FieldKind kind, const QString& text)
{
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control) TypeCharacter(field, kind, c);
}

KeyFilter::KeyFilter(FieldKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

KeyFilter* KeyFilter::Install(QLineEdit* field, FieldKind kind)
{
    auto* filter = new KeyFilter(kind, field);
    // Of() finds the filter by this name among the field's direct children, so the two strings
    // must stay the same.
    filter->setObjectName(QStringLiteral("KeyFilter"));
    field->installEventFilter(filter);
    // On-screen keyboards and input methods offer numbers first.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return filter;
}

KeyFilter* KeyFilter::Of(const QLineEdit* field)
{
    return field ? field->findChild<KeyFilter*>(QStringLiteral("KeyFilter"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void KeyFilter::Paste(QLineEdit* field) const
{
    // QLineEdit::insert() changes a read-only field as well, so the refusal has to come from here.
    if (field->isReadOnly()) return;
    TypeText(field, kind_, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

namespace {

// A key press that the field would take as typed text, by the rule
// QLineEdit itself follows: Ctrl and Ctrl+Shift make shortcuts, every other
// combination (Alt, AltGr, Meta, none) types its text.
bool TypesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty()) return false;
    // The keypad flag is cleared first, or Ctrl with a keypad key would match neither shortcut
    // combination and could count as typed text.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.category() == QChar::Other_Format;
}

}  // namespace

bool KeyFilter::KeyPress(QLineEdit* field, const QKeyEvent& event) const
{
    // Asked before TypesText, which takes Ctrl+V for a shortcut; returning false would let the
    // field paste the clipboard unfiltered.
    if (event.matches(QKeySequence::Paste)) {
        Paste(field);
        return true;
    }
    if (!TypesText(event)) return false;  // editing keys, shortcuts, backspace: the field's own
    if (!field->isReadOnly()) TypeText(field, kind_, event.text());
    // Consumed even when nothing was entered, for a read-only field or a discarded character;
    // otherwise the field would handle the key itself.
    return true;
}

bool KeyFilter::InputMethod(QLineEdit* field, const QInputMethodEvent& event) const
{
    const QString commit = event.commitString();
    if (commit.isEmpty()) return false;  // composing only: the field shows it
    // The composition goes on as the input method says; the committed text
    // is typed through the filter instead of going in as it is.
    QInputMethodEvent rest(event.preeditString(), event.attributes());
    // This event passes through eventFilter again, but with an empty commit string, so InputMethod
    // returns false for it and the field takes it; nothing recurses further.
    QCoreApplication::sendEvent(field, &rest);
    TypeText(field, kind_, commit);
    return true;
}

void KeyFilter::Drop(QLineEdit* field, const QMimeData* data, QPoint at) const
{
    if (field->isReadOnly() || !data || !data->hasText()) return;
    field->deselect();
    field->setCursorPosition(field->cursorPositionAt(at));
    TypeText(field, kind_, data->text());
    field->setFocus(Qt::OtherFocusReason);
}

void KeyFilter::ContextMenu(QLineEdit* field, QPoint globalAt) const
{
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    // Qt's own menu, in the user's language; its paste is known by its text
    // (the shortcut follows a tab).
    QAction* paste = nullptr;
    // An entry made of "&Paste", a tab and "Ctrl+V" is compared by the part before the tab.
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    if (paste) {
        paste->setObjectName(QStringLiteral("edit-paste"));
        // Qt's own connection goes first, or one choice of the entry would paste twice, once past
        // the filter.
        QObject::disconnect(paste, &QAction::triggered, field, nullptr);
        connect(paste, &QAction::triggered, field, [this, field] { Guarded([&] { Paste(field); }); });
    }
    menu->exec(globalAt);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return false;
    bool consumed = false;
    Guarded([&] {
        switch (event->type()) {
        case QEvent::KeyPress:
            consumed = KeyPress(field, static_cast<const QKeyEvent&>(*event));
            break;
        case QEvent::InputMethod:
            consumed = InputMethod(field, static_cast<const QInputMethodEvent&>(*event));
            break;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            Drop(field, drop->mimeData(), drop->position().toPoint());
            // Copied, never moved: the text dragged away stays where it was.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // The field saw the drag enter but not the drop; a leave event ends the drag for it,
            // so its drop cursor goes away.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(field, &leave);
            consumed = true;
            break;
        }
        case QEvent::ContextMenu: {
            ContextMenu(field, static_cast<const QContextMenuEvent&>(*event).globalPos());
            consumed = true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the X11 selection.
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            // Other buttons, and platforms without a selection clipboard, leave consumed false,
            // and the field handles the release itself.
            if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
                break;
            if (!field->isReadOnly()) {
                field->deselect();
                field->setCursorPosition(field->cursorPositionAt(mouse.position().toPoint()));
                TypeText(field, kind_, QGuiApplication::clipboard()->text(QClipboard::Selection));
            }
            consumed = true;
            break;
        }
        default:
            break;
        }
    });
    return consumed;
}

}  // namespace lumavek::ui

#include "moc_key_filter.cpp"
