#pragma once
// The screen font both programs' windows were laid out for, and the one rule
// that turns the designed point sizes into pixels.

#include <QFont>
#include <QString>

namespace common {

// Where a bold text's strokes come from. Wine's "Tahoma Bold"
// (tahomabd.ttf) has strokes no heavier than the regular face's, so bold
// captions set in it do not look bold: the windows leave it out and the font
// engine emboldens the regular face. The pictures drawn at build time were
// drawn with the bold face's file and keep it, so that they stay as they are.
// The first call of a process decides: the font database is the process's.
enum class BoldFace { Emboldened, FromFile };

// Tahoma when it is installed (fonts-wine), the default sans-serif font
// otherwise. Its metrics are close to those of "MS Sans Serif", the font the
// windows were laid out with, and it has the Czech letters.
QString FormFontFamily(BoldFace bold = BoldFace::Emboldened);

// The pixel size a designed point size is drawn with: 96 pixels per inch,
// 72 points per inch, so 8 pt -> 11 px, 10 pt -> 13 px, 12 pt -> 16 px.
// Pixels, not points, so that every caption fits its control whatever the
// screen's resolution.
int FormFontPixels(int points);

// The font of a control designed as "`points` pt", in FormFontFamily.
QFont FormFont(int points, bool bold = false, bool italic = false);

}  // namespace common
