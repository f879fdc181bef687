#pragma once
// The screenshot the AppStream data of both programs points at.

#include <QPixmap>
#include <functional>
#include <memory>

class QWidget;

namespace toolset {

// Opens the window makeWindow makes (once the application exists), lets it
// paint as it does when it opens, and saves what it shows, rendered without a
// display, as a PNG file named by the one argument. Ends with 0 when the file
// is written, 1 when it is not, 2 on any other command line.
int RunScreenshot(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& makeWindow);

// What the window shows once it has opened, with no control holding the
// keyboard focus: a published picture shows the window as it looks, not the
// focus frame that only a user of the keyboard follows.
QPixmap Screenshot(QWidget& window);

}  // namespace toolset
