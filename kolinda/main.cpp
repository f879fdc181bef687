/*
 * Hands the command line to RunProgram and returns its exit code.
 */
#include "kolinda/kolinda_window.h"

int main(int argc, char** argv) { return kolinda::RunProgram(argc, argv); }
