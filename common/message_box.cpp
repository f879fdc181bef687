#include "common/message_box.h"

#include <QLabel>
#include <QMessageBox>
#include <unistd.h>

#include "common/shown_text.h"

namespace common {

void ReportUnshowable() noexcept
{
    static const char line[] = "An error occurred, and there was not enough memory to show it.\n";
    // Nothing more can be done when even this fails.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
}

void SetPlainTexts(QMessageBox& box, const QString& text, const QString& informative)
{
    // Before the text goes in: with the default (AutoText) a text that
    // looks like HTML is laid out as such, images and all.
    box.setTextFormat(Qt::PlainText);
    box.setText(Elided(text));
    // The informative label follows no format of the box's own, and reads
    // its text as it is set: it is made with a blank first.
    box.setInformativeText(informative.isEmpty() ? QString() : QStringLiteral(" "));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    if (!informative.isEmpty()) box.setInformativeText(Elided(informative));
}

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text,
                  const QString& objectName) noexcept
{
    try {
        QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, owner);
        SetPlainTexts(box, text);
        if (!objectName.isEmpty()) box.setObjectName(objectName);
        box.exec();
    } catch (...) {
        ReportUnshowable();
    }
}

}  // namespace common
