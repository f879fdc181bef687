#include "launcher/launch_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "common/activatable.h"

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
    common::DrawFocusFrame(painter, rect().adjusted(0, 0, -1, -1));
}

void LaunchLabel::keyPressEvent(QKeyEvent* event)
{
    if (!common::IsActivationKey(*event)) {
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

// A button whose name, when none is set, is the caption it shows.
class LaunchLabelAccessible : public common::ActivatableAccessible {
public:
    explicit LaunchLabelAccessible(LaunchLabel* label)
        : common::ActivatableAccessible(label, [label] { emit label->Activated(); })
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) return static_cast<QLabel*>(widget())->text();
        return own;
    }
};

}  // namespace

void LaunchLabel::InstallAccessible()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    common::RegisterAccessible(QStringLiteral("hangarix::LaunchLabel"), [](QObject* object) {
        return new LaunchLabelAccessible(static_cast<LaunchLabel*>(object));
    });
}

}  // namespace hangarix

#include "moc_launch_label.cpp"
