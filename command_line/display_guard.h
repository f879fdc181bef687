#pragma once
// Qt ends the program with an abort and a message that suggests reinstalling
// when it cannot reach the display while the application object is built.
// While a DisplayGuard lives, Qt's messages are held back: if Qt gives up,
// the program says command_line::NoDisplayLine and exits; otherwise the held
// messages go out unchanged when the guard ends.

#include "command_line/command_line.h"

namespace command_line {

class DisplayGuard {
public:
    explicit DisplayGuard(const Program& program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace command_line
