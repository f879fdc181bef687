#include "launch_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace hangarix {

LaunchLabel::LaunchLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    InstallAccessible();
}

void LaunchLabel::paintEvent(QPaintEvent*)
{
    // Drawn here rather than by QLabel: a label that takes the focus draws
    // through a text control clipped to its contents, which would cut the
    // accents reaching above the font's ascent into the margin kept for them.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextDontClip, palette(), isEnabled(),
                          text(), foregroundRole());
    if (!hasFocus()) return;
    // Dotted black over white: visible on the dark and the light parts of
    // the picture alike.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void LaunchLabel::keyPressEvent(QKeyEvent* event)
{
    const bool start = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                        || event->key() == Qt::Key_Space)
                       && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!start) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    emit Activated();
}

void LaunchLabel::focusInEvent(QFocusEvent* event)
{
    update();
    QLabel::focusInEvent(event);
}

void LaunchLabel::focusOutEvent(QFocusEvent* event)
{
    update();
    QLabel::focusOutEvent(event);
}

namespace {

class LaunchLabelAccessible : public QAccessibleWidget {
public:
    explicit LaunchLabelAccessible(LaunchLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) return static_cast<QLabel*>(widget())->text();
        return own;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) emit static_cast<LaunchLabel*>(widget())->Activated();
        else QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("hangarix::LaunchLabel"))
        return new LaunchLabelAccessible(static_cast<LaunchLabel*>(object));
    return nullptr;
}

}  // namespace

void LaunchLabel::InstallAccessible()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace hangarix

#include "moc_launch_label.cpp"
