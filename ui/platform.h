#pragma once
// Everything the windows of Lumavek stand on, for the windows that use most
// of it: the forms kit's application (application.h), pictures
// (pictures.h), error reports (errors.h), screen font (fonts.h) and menus
// (menu_frame.h), and
// Lumavek's own application object (lumavek_application.h). New code
// includes the part it needs.

#include "forms/application.h"
#include "forms/errors.h"
#include "forms/fonts.h"
#include "ui/lumavek_application.h"
#include "forms/menu_frame.h"
#include "forms/pictures.h"
#include "forms/window_texts.h"

// Lumavek's windows are built with the kit: its names are theirs too
// (ReportError, KeyFilter, PictureArea, …, also as ui::ReportError).
namespace lumavek::ui {
using namespace ::forms;
}  // namespace lumavek::ui
