/*
 * Starts the Sarvina window program and hands back its exit code.
 */
#include "sarvina/sarvina_window.h"

int main(int argc, char** argv) { return sarvina::RunProgram(argc, argv); }
