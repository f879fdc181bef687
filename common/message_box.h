#pragma once
// The one kind of message box both programs show.

#include <QString>

class QMessageBox;
class QWidget;

namespace common {

// A modal box with the error icon, one OK button, `title` as caption and
// `text` shown as plain text: whatever a user typed or a folder is called,
// the box never reads it as markup (which could make it load files).
// Never throws: when even the box cannot be made (memory ran out), a short
// fixed line goes to standard error instead, or nothing at all.
void ShowErrorBox(QWidget* owner, const QString& title, const QString& text,
                  const QString& objectName = QString()) noexcept;

// Puts text and informative into box as plain text, each elided to the
// longest shown text (shown_text.h). Every box that shows a name, a path or a
// setting takes its texts through this: Qt's default reads a text that looks
// like HTML as markup, and an image in it is loaded, from a FIFO or
// /dev/zero too.
void SetPlainTexts(QMessageBox& box, const QString& text, const QString& informative = QString());

// What is written when the box itself fails; allocates nothing.
void ReportUnshowable() noexcept;

}  // namespace common
