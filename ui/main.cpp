/*
 * Passes the program's arguments to RunProgram; its result becomes the exit code.
 */
#include "program.h"

int main(int argc, char** argv) { return lumavek::ui::RunProgram(argc, argv); }
