#pragma once

namespace hangarix {

// What the launcher's application object is given once it exists: its
// name, version and desktop file name, and the left-to-right layout. The
// tests call it for their own.
void InitialiseApplication();

// The whole of Hangarix as main() runs it: the command line first, then the
// window, unless the command line has answered already. Kept out of main()
// so that the program's own source stays as small as its job.
int RunProgram(int argc, char** argv);

// Draws the main window as it opens, rendered without a display, into the PNG
// file named by the one argument: the screenshot the AppStream data points
// at. Ends with 0 when the file is written.
int RunScreenshot(int argc, char** argv);

}  // namespace hangarix
