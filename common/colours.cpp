/*
 * Recolours a widget's text by changing three roles in a copy of its palette, leaving the other
 * roles alone.
 */
#include "common/colours.h"

#include <QPalette>
#include <QWidget>

namespace common {

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

}  // namespace common
