#pragma once
#include "layouts.h"
#include "numbers.h"
#include "panel.h"
