#pragma once
#include "calc/layouts.h"
#include "numbers/numbers.h"
#include "calc/panel.h"
