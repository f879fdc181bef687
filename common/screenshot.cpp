/*
 * Shows a window, lets pending events settle around dropping the focus, then grabs it for saving
 * as PNG.
 */
#include "common/screenshot.h"

#include <QApplication>
#include <QWidget>

namespace common {

QPixmap Screenshot(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    if (QWidget* focus = window.focusWidget()) focus->clearFocus();
    QApplication::processEvents();
    return window.grab();
}

int RunScreenshot(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& makeWindow)
{
    // Counted before QApplication strips its own options: a file name plus "-platform offscreen"
    // makes argc 4 and returns 2.
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    // Declared after app so that it is destroyed first; widgets need a living QApplication.
    const std::unique_ptr<QWidget> window = makeWindow();
    return Screenshot(*window).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

}  // namespace common
