#pragma once
// The fixed colours the windows were designed with, and the one way a text
// is given its own colour: through the control's palette, so that the style
// draws it (a style sheet would change how the control is drawn).

#include <QColor>

class QWidget;

namespace common {

inline const QColor kNavy{0, 0, 128};
inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlack{0, 0, 0};

// Draws the widget's texts in `colour`: its window text (labels, group-box
// captions), its text (fields) and its button text.
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace common
