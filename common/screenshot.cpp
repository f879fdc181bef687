#include "screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace toolset {

int RunScreenshot(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& makeWindow)
{
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QApplication::processEvents();
    return window->grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

}  // namespace toolset
