/*
 * Hands the command line to RunProgram and returns its exit code.
 */
#include "merota/merota_window.h"

int main(int argc, char** argv) { return merota::RunProgram(argc, argv); }
