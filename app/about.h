#pragma once
// What Lumavek says about itself before it opens a window (--help,
// --version, no display).

#include "command_line/command_line.h"

namespace lumavek::app {

extern const command_line::Program kCommandLineProgram;

}  // namespace lumavek::app
