/*
 * Hands the arguments to RunProgram and returns its result as the exit status.
 */
#include "launcher/program.h"

int main(int argc, char** argv) { return hangarix::RunProgram(argc, argv); }
