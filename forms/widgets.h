#pragma once
// Small controls the windows are built from: the frame shape, a picture
// area that shows a picture unscaled at its top-left corner (also one that
// starts something, for the chooser), the focus frame, and the paint box
// the flying-wing window draws its chart on.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/shape.h"

class QPainter;

namespace forms {

// The frame shape both programs draw (frames around pictures; on the
// chooser the fill shows the highlight).
using Shape = common::Shape;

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
    // A picture that starts something when clicked (the chooser's tiles) can
    // also be reached with Tab, shows a focus frame and starts with Enter or
    // Space; screen readers see it as a button.
    void SetActivatable(bool activatable);
    bool Activatable() const { return activatable_; }
    // Loads a GIF file; on failure throws and keeps the picture shown.
    void LoadFile(const QString& path);

signals:
    // A press and release of the left button inside the area.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
    QString source_;
    bool pressed_ = false;
    bool activatable_ = false;
};

// Lets screen readers see the pictures that start something as buttons with
// a press action; installed once by the application.
void InstallAccessibleWidgets();

// A drawing surface without a picture of its own. Its owner draws onto the
// surface, a picture or lines, and the box shows at once what was drawn.
// When the system asks for a repaint (the box was uncovered, the window
// changed state), the box first asks its owner to redraw the surface
// (Paint), and then shows it; the owner's own drawing never causes Paint.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    // What the box shows: transparent, the window's background showing
    // through, where nothing has been drawn.
    const QImage& Surface();
    // Draws onto the surface with a painter that starts with a solid black
    // one-pixel pen and no antialiasing, then shows the surface.
    void Draw(const std::function<void(QPainter&)>& drawing);

signals:
    // The system repaints the box; receivers must not throw.
    void Paint();
    // A press and release of the left button inside the box, at the point of
    // the release. A double click is one click: its second press starts
    // none.
    void Clicked(QPoint position);
    // The mouse moved over the box, with or without a button held.
    void MouseMoved(QPoint position);
    // While the box takes the focus (its owner decides when): an arrow key,
    // Space, Enter, Return or M pressed in it. Other keys go on to the window.
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The box received or lost the focus. Unlike a plain widget the box does
    // not repaint then: a repaint asks its owner to redraw the surface, and
    // would wipe what was drawn on it.
    void FocusChanged(bool focused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FitSurface();
    QImage surface_;
    bool ownPaint_ = false;
    bool inPaint_ = false;
    bool pressed_ = false;
};

// The measuring cross over an area of the given size: a vertical and a
// horizontal line through at, each one logical pixel wide and covering whole
// screen pixels at any device pixel ratio.
void DrawCrossHair(QPainter& painter, QPoint at, QSize area, const QColor& colour);

}  // namespace forms
