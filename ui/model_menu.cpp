/*
 * Keeps one shared menu per bar by looking it up among the bar's own children before making it.
 */
#include "model_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace lumavek::ui {

QMenu* ModelMenu(QMenuBar* bar)
{
    if (auto* menu = bar->findChild<QMenu*>(QStringLiteral("MenuModel"), Qt::FindDirectChildrenOnly)) return menu;
    auto* menu = new QMenu(QStringLiteral("&Model"), bar);
    // The lookup above relies on this name; without it each call would add another menu.
    menu->setObjectName(QStringLiteral("MenuModel"));
    QAction* before = nullptr;
    for (QAction* action : bar->actions())
        if (action->menu() && action->menu()->objectName() == QLatin1String("MenuHelp")) before = action;
    if (before)
        bar->insertMenu(before, menu);
    else
        bar->addMenu(menu);
    return menu;
}

}  // namespace lumavek::ui
