/*
 * Passes the arguments to RunProgram and returns its exit code.
 */
#include "app/program.h"

int main(int argc, char** argv) { return lumavek::app::RunProgram(argc, argv); }
