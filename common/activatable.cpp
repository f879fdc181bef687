/*
 * Gives a widget the keyboard and screen reader side of a button. The key test and the focus frame
 * stand alone, while the accessible side runs through a table: RegisterAccessible files a maker
 * under a class name, and Factory, called by Qt, looks it up to build the interface.
 */
#include "common/activatable.h"

#include <QAccessible>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>

namespace common {

bool IsActivationKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Keypad Enter carries KeypadModifier, so that bit is masked out first; Shift+Return still
    // fails.
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
           && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void DrawFocusFrame(QPainter& painter, const QRect& rect, int rings)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect ring = rect;
    // White goes first so that it shows between the black dots; each further ring lies one pixel
    // further in.
    for (int i = 0; i < rings; ++i, ring.adjust(1, 1, -1, -1)) {
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(ring);
    }
    painter.restore();
}

ActivatableAccessible::ActivatableAccessible(QWidget* widget, std::function<void()> press)
    : QAccessibleWidget(widget, QAccessible::Button), press_(std::move(press))
{
}

QStringList ActivatableAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ActivatableAccessible::doAction(const QString& name)
{
    if (name == pressAction()) press_();
    else QAccessibleWidget::doAction(name);
}

namespace {

QHash<QString, AccessibleMaker>& Makers()
{
    static QHash<QString, AccessibleMaker> makers;
    return makers;
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    const auto maker = Makers().constFind(className);
    // Null lets Qt go on to its other factories.
    return maker == Makers().constEnd() ? nullptr : (*maker)(object);
}

}  // namespace

void RegisterAccessible(const QString& className, AccessibleMaker maker)
{
    // Qt asks its factories newest first; one factory keeps the makers in
    // one table, whichever program registers which.
    if (Makers().isEmpty()) QAccessible::installFactory(Factory);
    // A second maker for the same class name replaces the first.
    Makers().insert(className, std::move(maker));
}

}  // namespace common
