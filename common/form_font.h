#pragma once
// The screen font both programs' windows were laid out for, and the one rule
// that turns the designed point sizes into pixels.

#include <QFont>
#include <QString>

namespace common {

// Tahoma when it is installed (fonts-wine), the default sans-serif font
// otherwise. Its metrics are close to those of "MS Sans Serif", the font the
// windows were laid out with, and it has the Czech letters.
QString FormFontFamily();

// The pixel size a designed point size is drawn with: 96 pixels per inch,
// 72 points per inch, so 8 pt -> 11 px, 10 pt -> 13 px, 12 pt -> 16 px.
// Pixels, not points, so that every caption fits its control whatever the
// screen's resolution.
int FormFontPixels(int points);

// The font of a control designed as "`points` pt", in FormFontFamily.
QFont FormFont(int points, bool bold = false, bool italic = false);

}  // namespace common
