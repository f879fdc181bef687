/*
 * The program's entry point: the result of RunWindowTest becomes the exit code.
 */
#include "ui_test_support.h"

int main(int argc, char** argv) { return lumavek::test::RunWindowTest(argc, argv); }
