// The main() of every QtTest program: runs the class its first argument names.
#include "tests/support/test_classes.h"

LUMAVEK_QT_TEST_PROGRAM()
