/*
 * Gathers four embedded PNGs into one multi-size icon.
 */
#include "forms/toolset_icon.h"

#include <QString>

namespace forms {

QIcon ToolsetIcon()
{
    QIcon icon;
    // Size 16 gives ":/toolset/icon_16.png", registered as 16x16.
    for (int size : {16, 32, 48, 64}) icon.addFile(QStringLiteral(":/toolset/icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace forms
