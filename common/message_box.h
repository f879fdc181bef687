#pragma once
// The one kind of message box both programs show.

#include <QString>

class QWidget;

namespace common {

// A modal box with the error icon, one OK button, `title` as caption and
// `text` shown as plain text: whatever a user typed or a folder is called,
// the box never reads it as markup (which could make it load files).
// Never throws: when even the box cannot be made (memory ran out), a short
// fixed line goes to standard error instead, or nothing at all.
void ShowErrorBox(QWidget* owner, const QString& title, const QString& text,
                  const QString& objectName = QString()) noexcept;

// What is written when the box itself fails; allocates nothing.
void ReportUnshowable() noexcept;

}  // namespace common
