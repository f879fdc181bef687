// Draws the screenshot the AppStream data points at: the program's main
// window as it opens, rendered without a display.
//   screenshot FILE.png

#include <QApplication>
#include <QPixmap>

#include "form1.h"
#ifdef SCREENSHOT_OF_LUMAVEK
#include "platform.h"
#endif

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    QApplication app(argc, argv);
#ifdef SCREENSHOT_OF_LUMAVEK
    lumavek::ui::InitialiseApplication();
    lumavek::ui::TForm1 form;
#else
    hangarix::TForm1 form;
#endif
    form.show();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
