#include "forms/key_filter.h"

#include <QAction>
#include <QApplication>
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

#include "forms/application.h"
#include "forms/errors.h"

namespace forms {

QChar EnteredCharacter(QChar typed, const QString& separator)
{
    if ((typed == QLatin1Char('.') || typed == QLatin1Char(',')) && separator.size() == 1)
        return separator.front();
    return typed;
}

KeyAction FilterKey(FieldKind kind, QChar typed, const QString& text, const QString& separator,
                    bool overSelection)
{
    const QChar kBackspace(8);
    const QChar kMinus('-');
    const QChar entered = EnteredCharacter(typed, separator);
    const bool isSeparator = separator.size() == 1 && entered == separator.front();
    const bool allowed = entered == kBackspace || (entered >= QLatin1Char('0') && entered <= QLatin1Char('9'))
                         || isSeparator || (kind == FieldKind::SignedNumber && entered == kMinus);
    if (!allowed) return KeyAction::Discard;
    if (isSeparator && text.contains(separator)) return KeyAction::Discard;
    if (kind == FieldKind::SignedNumber && entered == kMinus && !overSelection) return KeyAction::PrependMinus;
    return KeyAction::Accept;
}

void TypeCharacter(QLineEdit* field, FieldKind kind, QChar typed)
{
    const QString separator = DecimalSeparator();
    switch (FilterKey(kind, typed, field->text(), separator, field->hasSelectedText())) {
    case KeyAction::Accept:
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
        field->end(false);
        break;
    }
}

void TypeText(QLineEdit* field, FieldKind kind, const QString& text)
{
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control) TypeCharacter(field, kind, c);
}

bool IsNumberText(FieldKind kind, const QString& text, const QString& separator)
{
    qsizetype i = 0;
    if (kind == FieldKind::SignedNumber && text.startsWith(QLatin1Char('-'))) ++i;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
        if (separator.size() != 1 || c != separator.front() || separatorSeen) return false;
        separatorSeen = true;
    }
    return true;
}

PasteDecision DecidePaste(FieldKind kind, const QString& pasted, const QString& before, const QString& after,
                          const QString& separator)
{
    // First, before a single character is looked at.
    if (pasted.size() > kMaxPasteLength) return {PasteVerdict::TooLong, {}};
    QString kept;
    kept.reserve(pasted.size());
    for (const QChar c : pasted)
        if (c.category() != QChar::Separator_Space) kept.append(EnteredCharacter(c, separator));
    // A number copied as a line of text (a terminal, a table cell) ends with
    // its line break.
    if (kept.endsWith(QLatin1String("\r\n"))) kept.chop(2);
    else if (kept.endsWith(QLatin1Char('\n')) || kept.endsWith(QLatin1Char('\r'))) kept.chop(1);
    if (kept.isEmpty()) return {PasteVerdict::Empty, {}};
    if (!IsNumberText(kind, before + kept + after, separator)) return {PasteVerdict::NotANumber, {}};
    return {PasteVerdict::Accept, kept};
}

KeyFilter::KeyFilter(FieldKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

KeyFilter* KeyFilter::Install(QLineEdit* field, FieldKind kind)
{
    auto* filter = new KeyFilter(kind, field);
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

void KeyFilter::Paste(QLineEdit* field)
{
    PasteText(field, QGuiApplication::clipboard()->text(QClipboard::Clipboard), -1);
}

bool KeyFilter::PasteText(QLineEdit* field, const QString& pasted, int at)
{
    if (field->isReadOnly()) return false;
    const QString text = field->text();
    int start = at;
    int end = at;
    if (at < 0) {
        start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        end = field->hasSelectedText() ? field->selectionEnd() : start;
    }
    const PasteDecision decision = DecidePaste(kind_, pasted, text.left(start), text.mid(end), DecimalSeparator());
    if (decision.Verdict != PasteVerdict::Accept) {
        QApplication::beep();
        emit PasteRefused();
        return false;
    }
    if (at >= 0) {
        field->deselect();
        field->setCursorPosition(at);
    }
    // One insertion, so that Ctrl+Z takes the whole paste back.
    field->insert(decision.Inserted);
    return true;
}

namespace {

// A key press that the field would take as typed text, by the rule
// QLineEdit itself follows: Ctrl and Ctrl+Shift make shortcuts, every other
// combination (Alt, AltGr, Meta, none) types its text.
bool TypesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.category() == QChar::Other_Format;
}

}  // namespace

bool KeyFilter::KeyPress(QLineEdit* field, const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste)) {
        Paste(field);
        return true;
    }
    if (!TypesText(event)) return false;  // editing keys, shortcuts, backspace: the field's own
    if (!field->isReadOnly()) TypeText(field, kind_, event.text());
    return true;
}

bool KeyFilter::InputMethod(QLineEdit* field, const QInputMethodEvent& event) const
{
    const QString commit = event.commitString();
    if (commit.isEmpty()) return false;  // composing only: the field shows it
    // The composition goes on as the input method says; the committed text
    // is typed through the filter instead of going in as it is.
    QInputMethodEvent rest(event.preeditString(), event.attributes());
    QCoreApplication::sendEvent(field, &rest);
    TypeText(field, kind_, commit);
    return true;
}

bool KeyFilter::Drop(QLineEdit* field, const QMimeData* data, QPoint at)
{
    if (!data || !data->hasText()) return false;
    if (!PasteText(field, data->text(), field->cursorPositionAt(at))) return false;
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

void KeyFilter::ContextMenu(QLineEdit* field, QPoint globalAt)
{
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    // Qt's own menu, in the user's language; its paste is known by its text
    // (the shortcut follows a tab).
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    if (paste) {
        paste->setObjectName(QStringLiteral("edit-paste"));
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
        case QEvent::DragEnter:
            beforeDrag_ = {field->cursorPosition(), field->selectionStart(), int(field->selectedText().size())};
            break;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (Drop(field, drop->mimeData(), drop->position().toPoint())) {
                // Copied, never moved: the text dragged away stays where it was.
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
            } else {
                // Refused: the source keeps its text whatever it offered.
                drop->setDropAction(Qt::IgnoreAction);
                drop->ignore();
            }
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(field, &leave);
            if (!drop->isAccepted()) {
                if (beforeDrag_.SelectionLength > 0)
                    field->setSelection(beforeDrag_.SelectionStart, beforeDrag_.SelectionLength);
                else
                    field->setCursorPosition(beforeDrag_.Position);
            }
            consumed = true;
            break;
        }
        case QEvent::ContextMenu: {
            ContextMenu(field, static_cast<const QContextMenuEvent&>(*event).globalPos());
            consumed = true;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the X11 selection where it is
            // released. The field would move its caret and drop its
            // selection on the press already; a refused paste must leave
            // both as they were.
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
                break;
            if (event->type() == QEvent::MouseButtonRelease)
                PasteText(field, QGuiApplication::clipboard()->text(QClipboard::Selection),
                          field->cursorPositionAt(mouse.position().toPoint()));
            consumed = true;
            break;
        }
        default:
            break;
        }
    });
    return consumed;
}

}  // namespace forms

#include "moc_key_filter.cpp"
