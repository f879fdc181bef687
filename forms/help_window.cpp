/*
 * Builds a fixed-size dialog with a read-only text sheet above one button. The caption and lines
 * are kept as functions rather than strings, so the constructor and each language change fill the
 * texts through the same RetranslateTexts call, which asks the functions again. Both the button
 * and Esc end in close().
 */
#include "forms/help_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "forms/errors.h"
#include "forms/fonts.h"
#include "forms/pictures.h"

namespace forms {

// Neither function may be empty, as both are called before the constructor returns.
HelpWindow::HelpWindow(QWidget* parent, std::function<QString()> caption, std::function<QStringList()> lines,
                       QSize size)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), caption_(std::move(caption)),
      lines_(std::move(lines))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(parent ? parent->windowIcon() : WindowIcon());
    setFont(UiFont(8));
    setFixedSize(size);
    setSizeGripEnabled(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // At the default 415 × 330 the sheet is 413 × 289 and the button stands at 170, 296, 7 pixels
    // below it.
    Memo1->setGeometry(1, 0, size.width() - 2, size.height() - 41);
    Memo1->setReadOnly(true);
    // The sheet takes the focus, so that the arrows and Page Up/Down scroll it.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines are laid out with blanks; wrapping them would undo that.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Base and text are fixed together, so that a dark theme cannot put light text on the light
    // sheet.
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 213));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    Memo1->setPalette(palette);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry((size.width() - 75) / 2, size.height() - 34, 75, 25);
    connect(Button1, &QPushButton::clicked, this, GuardedSlot([this] { close(); }));
    setFocusProxy(Memo1);
    // Uses both controls, so it comes after they are made.
    RetranslateTexts();
    Memo1->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::RetranslateTexts()
{
    setWindowTitle(caption_());
    Memo1->setAccessibleName(tr("Nápověda"));
    Memo1->setPlainText(lines_().join(QLatin1Char('\n')));
    Button1->setText(tr("OK"));
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) RetranslateTexts();
    QDialog::changeEvent(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the help, and nothing else: the key goes no further.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace forms

#include "moc_help_window.cpp"
