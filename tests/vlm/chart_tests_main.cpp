/*
 * Leaves the whole program to one macro.
 */
#include "qt_test_classes.h"

LUMAVEK_QT_TEST_PROGRAM()
