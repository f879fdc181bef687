/*
 * Passes the arguments after the program's name to Run, whose result becomes the exit status.
 */
#include <string>
#include <vector>

#include "cli/calc_command.h"

int main(int argc, char** argv)
{
    return lumavek::cli::Run(std::vector<std::string>(argv + 1, argv + argc));
}
