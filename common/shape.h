#pragma once
// A rectangle with a one-pixel outline and a fill colour: the frames around
// pictures, the chooser's highlight, the launcher's background.

#include <QColor>
#include <QWidget>

namespace common {

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    QColor BrushColor() const { return brush_; }
    void SetBrushColor(const QColor& colour);
    QColor PenColor() const { return pen_; }
    void SetPenColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
};

}  // namespace common
