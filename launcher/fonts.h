#pragma once
// The windows were laid out for MS Sans Serif. Tahoma, which Debian ships
// with Wine's fonts, fills the same boxes; sizes are given in pixels so that
// the text keeps its size whatever the screen's resolution.

#include <QFont>

namespace hangarix {

// The font of a control designed as "MS Sans Serif `points` pt":
// 8 pt -> 11 px, 10 pt -> 13 px, 12 pt -> 16 px.
QFont FormFont(int points, bool bold = false, bool italic = false);

// The pixel size the designed point size is drawn with (at 96 dpi).
int FormFontPixels(int points);

}  // namespace hangarix
