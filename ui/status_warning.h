#pragma once
// The calculator windows' warning line: a result that is right by its
// formulas but wrong for the model is said in red in the status bar below
// the client area until the next calculation.

#include <QColor>
#include <QLabel>

namespace lumavek::ui {

// The red the warning is written in on this background: a dark red on a
// light ground, a light one on a dark ground, whichever reads better.
QColor WarningTextColour(const QColor& background);

// A bold label whose text colour is WarningTextColour of the window colour
// it stands on, again after every change of the desktop's colours.
class StatusWarning : public QLabel {
    Q_OBJECT
public:
    explicit StatusWarning(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FollowPalette();
};

}  // namespace lumavek::ui
