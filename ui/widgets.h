#pragma once
// Small controls the windows are built from: a filled frame shape and a
// picture area that shows a picture unscaled at its top-left corner.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace lumavek::ui {

// A rectangle with a one-pixel outline and a fill colour (frames around
// pictures; on the chooser the fill shows the highlight).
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

// Shows one picture at its top-left corner, unscaled and clipped to the
// control. Remembers where the picture came from.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);
    const QImage& Picture() const { return picture_; }
    // The file the picture was loaded from; empty for a built-in picture.
    const QString& Source() const { return source_; }
    void SetPicture(const QImage& picture, const QString& source = QString());
    // Loads a GIF file; on failure throws and keeps the picture shown.
    void LoadFile(const QString& path);

signals:
    // A press and release of the left button inside the area.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString source_;
    bool pressed_ = false;
};

}  // namespace lumavek::ui
