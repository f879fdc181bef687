/*
 * Registers four windows one after another; the order of these calls sets that of the menu's
 * entries.
 */
#include "ui/model_windows.h"

#include "ui/balance_window.h"
#include "ui/details_window.h"
#include "ui/drawing_window.h"
#include "ui/surface_panels_dialog.h"

namespace lumavek::ui {

void RegisterModelWindows()
{
    RegisterDetailsWindow();
    RegisterBalanceWindow();
    DrawingWindow::Register();
    SurfacePanelsDialog::Register();
}

}  // namespace lumavek::ui
