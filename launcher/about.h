#pragma once
// What Hangarix says about itself before it opens a window (--help,
// --version, no display).

#include "command_line/command_line.h"

namespace hangarix {

extern const command_line::Program kCommandLineProgram;

}  // namespace hangarix
