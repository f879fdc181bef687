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
// it stands on, again after every change of the desktop's colours. It asks
// for no width of its own (the window keeps its size); a warning longer
// than the line is cut with "…" and shown whole as the tooltip.
class StatusWarning : public QLabel {
    Q_OBJECT
public:
    explicit StatusWarning(QWidget* parent = nullptr);
    void SetWarning(const QString& warning);
    QString Warning() const { return warning_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowPalette();
    void Elide();
    QString warning_;
};

}  // namespace lumavek::ui
