#include "forms/menu_frame.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "forms/errors.h"

namespace forms {

MenuFrame AddMenuFrame(QWidget* window, QSize clientSize, bool statusBar)
{
    MenuFrame frame;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window is exactly as large as its menu bar and client together.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    frame.Bar = new QMenuBar(window);
    frame.Bar->setObjectName(QStringLiteral("MenuBar"));
    // In the window, as the controls were laid out under it, also on a
    // desktop with a global menu.
    frame.Bar->setNativeMenuBar(false);
    layout->setMenuBar(frame.Bar);
    frame.Client = new QWidget(window);
    frame.Client->setObjectName(QStringLiteral("Client"));
    frame.Client->setFixedSize(clientSize);
    layout->addWidget(frame.Client);
    if (statusBar) {
        frame.Status = new QStatusBar(window);
        frame.Status->setObjectName(QStringLiteral("StatusBar"));
        // The window is of fixed size: nothing to grip.
        frame.Status->setSizeGripEnabled(false);
        layout->addWidget(frame.Status);
    }
    return frame;
}

QMenu* AddMenu(QMenuBar* bar, const QString& name, const TrText& text)
{
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(name);
    SetText(menu, TextRole::Text, text);
    return menu;
}

QAction* AddMenuAction(QMenu* menu, const QString& name, const TrText& text,
                       QKeySequence::StandardKey shortcut, std::function<void()> triggered)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    SetText(action, TextRole::Text, text);
    if (shortcut != QKeySequence::UnknownKey) {
        // The platform's keys; where it has none (some desktops have no
        // "save as" or "quit" key), the usual ones.
        QList<QKeySequence> keys = QKeySequence::keyBindings(shortcut);
        if (keys.isEmpty() && shortcut == QKeySequence::SaveAs) keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
        if (keys.isEmpty() && shortcut == QKeySequence::Quit) keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)};
        action->setShortcuts(keys);
    }
    // The window's own shortcut: another window's menu does not take it.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, menu, GuardedSlot(std::move(triggered)));
    return action;
}

}  // namespace forms
