#include "message_box.h"

#include <QMessageBox>
#include <unistd.h>

namespace common {

void ReportUnshowable() noexcept
{
    static const char line[] = "An error occurred, and there was not enough memory to show it.\n";
    // Nothing more can be done when even this fails.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
}

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text,
                  const QString& objectName) noexcept
{
    try {
        QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, owner);
        // Before the text goes in: with the default (AutoText) a text that
        // looks like HTML is laid out as such, images and all.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        if (!objectName.isEmpty()) box.setObjectName(objectName);
        box.exec();
    } catch (...) {
        ReportUnshowable();
    }
}

}  // namespace common
