#include "model_windows.h"

#include "balance_window.h"
#include "details_window.h"
#include "drawing_window.h"

namespace lumavek::ui {

void RegisterModelWindows()
{
    RegisterDetailsWindow();
    RegisterBalanceWindow();
    DrawingWindow::Register();
}

}  // namespace lumavek::ui
