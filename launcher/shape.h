#pragma once
// A filled rectangle with a thin black outline, like the shape control the
// window was designed with.

#include <QColor>
#include <QWidget>

namespace hangarix {

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor BrushColor() const { return brush_; }
    void SetBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
};

}  // namespace hangarix
