/*
 * Keeps a process-wide list of functions that add entries, and runs them on a window's "Model"
 * menu. Registration has to come first: a menu already filled does not gain entries registered
 * later.
 */
#include "ui/model_menu.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "forms/window_texts.h"
#include <cstring>
#include <utility>
#include <vector>

namespace lumavek::ui {

using forms::SetText;
using forms::TextRole;

namespace {

struct RegisteredEntries {
    // The pointer is kept, not the text, so the name must outlive the list, as a string literal
    // does.
    const char* Name;
    ModelMenuEntries Add;
};

std::vector<RegisteredEntries>& Registered()
{
    static std::vector<RegisteredEntries> entries;
    return entries;
}

}  // namespace

QMenu* ModelMenu(QMenuBar* bar)
{
    // Found by its object name among the bar's own children, so the menu must have the bar as its
    // parent.
    if (auto* menu = bar->findChild<QMenu*>(QStringLiteral("MenuModel"), Qt::FindDirectChildrenOnly)) return menu;
    auto* menu = new QMenu(bar);
    menu->setObjectName(QStringLiteral("MenuModel"));
    SetText(menu, TextRole::Text, TR_TEXT_IN("lumavek::ui::ModelMenu", "&Model"));
    QAction* before = nullptr;
    for (QAction* action : bar->actions())
        if (action->menu() && action->menu()->objectName() == QLatin1String("MenuHelp")) before = action;
    // Without a help menu in the bar yet, the new one goes to the end.
    if (before)
        bar->insertMenu(before, menu);
    else
        bar->addMenu(menu);
    return menu;
}

void RegisterModelMenuEntries(const char* name, ModelMenuEntries entries)
{
    for (const RegisteredEntries& registered : Registered())
        if (std::strcmp(registered.Name, name) == 0) return;
    Registered().push_back({name, std::move(entries)});
}

void AddModelMenuEntries(QMenuBar* bar, CalculatorWindow* window)
{
    // Leaves the bar without an empty "Model" menu.
    if (Registered().empty()) return;
    QMenu* menu = ModelMenu(bar);
    for (const RegisteredEntries& registered : Registered()) registered.Add(menu, window);
}

}  // namespace lumavek::ui
