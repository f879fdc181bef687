#include "model_windows.h"

#include "balance_window.h"
#include "details_window.h"
#include "drawing_window.h"
#include "surface_panels_dialog.h"

namespace lumavek::ui {

void RegisterModelWindows()
{
    RegisterDetailsWindow();
    RegisterBalanceWindow();
    DrawingWindow::Register();
    SurfacePanelsDialog::Register();
}

}  // namespace lumavek::ui
