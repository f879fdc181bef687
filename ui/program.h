#pragma once

namespace lumavek::ui {

// The whole of Lumavek as main() runs it: the command line first, then the
// window, unless the command line has answered already. Kept out of main()
// so that the program's own source stays as small as its job.
int RunProgram(int argc, char** argv);

}  // namespace lumavek::ui
