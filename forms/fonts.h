#pragma once
// The screen font of the toolset's windows (common/form_font.h), with the
// underline some captions were designed with.

#include <QFont>
#include <QString>

namespace forms {

// The screen font the windows were laid out for, at a size given in points
// of a 96-dpi screen, rendered at the matching pixel size so that every
// caption fits its control whatever the screen's resolution. Tahoma when it
// is installed (fonts-wine), the default sans-serif font otherwise.
QFont UiFont(int points, bool bold = false, bool underline = false);
// The family UiFont uses.
QString UiFontFamily();

}  // namespace forms
