/*
 * Shows a warning in a one-line label, cut to the width at hand and coloured to stand out from its
 * ground. SetWarning keeps the whole text, and Elide makes the shown text from it again after a
 * change of warning, width or font, so an already cut text is never cut further. FollowPalette
 * chooses between two reds for each colour group, at construction and after each palette change.
 */
#include "ui/status_warning.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QResizeEvent>
#include <cmath>

namespace lumavek::ui {
namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor kDarkRed{176, 0, 0};
const QColor kLightRed{255, 128, 128};

}  // namespace

QColor WarningTextColour(const QColor& background)
{
    // A tie goes to the dark red. On white the dark red has a contrast of about 7.4 and the light
    // one about 2.4, so the dark one is taken.
    return Contrast(kDarkRed, background) >= Contrast(kLightRed, background) ? kDarkRed : kLightRed;
}

StatusWarning::StatusWarning(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("StatusWarning"));
    setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Ignored across, because the label's text would otherwise set its wished width and a long
    // warning would push the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Clear of the window's edges, as the controls are.
    setContentsMargins(4, 0, 4, 0);
    FollowPalette();
}

void StatusWarning::SetWarning(const QString& warning)
{
    warning_ = warning;
    setToolTip(warning);
    setAccessibleName(warning);
    Elide();
}

void StatusWarning::Elide()
{
    const QString shown = fontMetrics().elidedText(warning_, Qt::ElideRight, contentsRect().width());
    if (text() != shown) setText(shown);
}

void StatusWarning::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void StatusWarning::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    if (event->type() == QEvent::FontChange) Elide();
}

void StatusWarning::FollowPalette()
{
    // Setting the colour is a palette change too; the second one finds it set.
    QPalette own = palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor red = WarningTextColour(own.color(group, QPalette::Window));
        if (own.color(group, QPalette::WindowText) != red) {
            own.setColor(group, QPalette::WindowText, red);
            changed = true;
        }
    }
    if (changed) setPalette(own);
}

}  // namespace lumavek::ui

#include "moc_status_warning.cpp"
