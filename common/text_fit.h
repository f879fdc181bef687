#pragma once
// Room for longer texts in the windows whose controls stand at the
// coordinates they were designed at. The designed places hold the Czech
// texts; a translation may need more. Once a window's texts are set, each
// text is measured against its box, and when one does not fit, the whole
// arrangement is widened by one horizontal factor:
//
//   - every control's left and right edges are multiplied by the factor
//     (rounded to the pixel), and so is the width of the area they stand
//     in; heights and vertical places never change;
//   - a label sized to its text keeps that size and only the place where
//     its text starts is multiplied;
//   - a picture (a control marked with KeepPixelSize, a label showing a
//     pixmap) keeps its pixel size, and so do the controls without text
//     that frame it (lying within kFrameReach pixels around it); they move
//     together, so that the group's centre lands where the factor puts it.
//
// The factor is the smallest (to a thousandth) under which every text
// fits; when every text fits as designed it is exactly 1 and nothing is
// touched. Tab order, names and the arrangement stay as they are.

#include <QPoint>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace common {

// How far around a picture its frame may reach.
inline constexpr int kFrameReach = 3;

// The control shows a picture pixel for pixel: the fit moves it and never
// resizes it.
void KeepPixelSize(QWidget* control);

// The control is sized to its text by its window (which sizes it anew when
// the text changes): the fit moves it where its text starts and never
// resizes it.
void KeepOwnWidth(QWidget* control);

// Places a one-line label so that its text starts at textAt, width pixels
// wide (0: as wide as the text at its fractional width, which the fit then
// sizes anew to a changed text and never stretches). The label grows round
// the text's ink (the accents above the font's ascent, an overhanging last
// letter), so that no glyph is cut; its contents margins say how far.
void PlaceLabel(QLabel* label, QPoint textAt, int width = 0);

// Where the controls of `area` (a window's client, or the window itself)
// need more width than they have: one line per text that does not fit,
// with the control's name. Empty when everything fits.
QStringList TextsNotFitting(QWidget* area);

// Fits the texts of `area` by the rule above, from the designed places
// (remembered at the first fit, so that a fit after a retranslation starts
// from them again); returns the factor applied.
double FitArea(QWidget* area);

// Fits the window's texts when it is first shown, once its texts are set;
// area is where its controls stand (the window itself when null).
void FitTextsWhenShown(QWidget* window, QWidget* area = nullptr);

// Fits again the window's texts, after they changed (a retranslation); the
// area is the one FitTextsWhenShown was given. Returns the factor applied.
double FitToTexts(QWidget* window);
// The window makes room for its texts by a rule of its own: no fit at its
// first show nor after a retranslation.
void StopTextFit(QWidget* window);

// FitToTexts for a window FitTextsWhenShown was called for; a window laid
// out by Qt's layouts (never set up for a fit) is left to them. Returns the
// factor applied, 1 when there was nothing to fit.
double FitAgainIfFitted(QWidget* window);

// The factor the last fit of the window applied; 1 before any.
double TextFitFactor(const QWidget* window);

}  // namespace common
