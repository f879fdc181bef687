/*
 * Builds the windows' fonts from the common form font, adding only the underline here.
 */
#include "forms/fonts.h"

#include "common/form_font.h"

namespace forms {

QString UiFontFamily() { return common::FormFontFamily(); }

QFont UiFont(int points, bool bold, bool underline)
{
    QFont font = common::FormFont(points, bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace forms
