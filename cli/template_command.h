#pragma once
// lumavek-calc's drawing files: the 1:1 template and the file managers'
// thumbnail. lumavek-calc links no GUI library, so it checks the command
// and the model itself and then runs the private helper lumavek-template,
// which draws without a display.
//   lumavek-calc --template OUT.pdf|OUT.svg|OUT.png [--paper A4|A3|letter] [--dpi N] MODEL
//   lumavek-calc --thumbnail SIZE MODEL OUT.png

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "numbers/text_format.h"

namespace lumavek::cli {

// Whether args ask for a drawing file (the first argument --template or
// --thumbnail).
bool IsDrawingCommand(const std::vector<std::string>& args);

// Checks the command and the model, then replaces this process with the
// helper; returns only when it cannot (the exit status: 1 for a bad model or
// a missing helper, 2 for a usage error).
// Its messages are in format's language; the model's texts are the file's.
int RunDrawingCommand(const std::vector<std::string>& args, const TFormat& format);

}  // namespace lumavek::cli
