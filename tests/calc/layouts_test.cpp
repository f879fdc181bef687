#include <gtest/gtest.h>
#include "lumavek_calc.h"
