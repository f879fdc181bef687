// Draws the screenshot the AppStream data points at: the program's main
// window as it opens, rendered without a display.
//   screenshot FILE.png

#include "program.h"

int main(int argc, char** argv)
{
#ifdef SCREENSHOT_OF_LUMAVEK
    return lumavek::app::RunScreenshot(argc, argv);
#else
    return hangarix::RunScreenshot(argc, argv);
#endif
}
