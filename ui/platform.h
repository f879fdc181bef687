#pragma once
// Everything the windows of Lumavek stand on, for the windows that use most
// of it: the application (application.h), the pictures (pictures.h), the
// error reports (errors.h) and the screen font (fonts.h). New code includes
// the part it needs.

#include "application.h"
#include "errors.h"
#include "fonts.h"
#include "pictures.h"
