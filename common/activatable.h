#pragma once
// What makes a control that starts something usable without a mouse: the
// keys that activate it, the focus frame it shows, and the button with a
// press action that screen readers see. The chooser's tiles and the
// launcher's captions are such controls.

#include <QAccessibleWidget>
#include <QRect>
#include <functional>

class QKeyEvent;
class QPainter;

namespace common {

// Return, Enter (also the keypad's) and Space activate; a modifier held with
// them (Shift, Ctrl, Alt) means another key, and the keypad's own is no
// modifier.
bool IsActivationKey(const QKeyEvent& event);

// Draws the keyboard focus frame inside `rect`: `rings` nested rectangles,
// each a dotted black line over a white one, visible on any picture.
void DrawFocusFrame(QPainter& painter, const QRect& rect, int rings = 1);

// A control that starts something, as screen readers see it: a button whose
// press action does what a click does (`press`).
class ActivatableAccessible : public QAccessibleWidget {
public:
    ActivatableAccessible(QWidget* widget, std::function<void()> press);
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    std::function<void()> press_;
};

// Makes the accessible interface of objects of the class `className` (as
// metaObject()->className() names it), or null for an object it does not
// handle. Every maker is asked through one factory installed with the first.
using AccessibleMaker = std::function<QAccessibleInterface*(QObject* object)>;
void RegisterAccessible(const QString& className, AccessibleMaker maker);

}  // namespace common
