// Draws the screenshot the AppStream data points at: the program's main
// window as it opens, rendered without a display.
//   screenshot FILE.png

#ifdef SCREENSHOT_OF_LUMAVEK
#include "app/program.h"
#else
#include "launcher/program.h"
#endif

int main(int argc, char** argv)
{
#ifdef SCREENSHOT_OF_LUMAVEK
    return lumavek::app::RunScreenshot(argc, argv);
#else
    return hangarix::RunScreenshot(argc, argv);
#endif
}
