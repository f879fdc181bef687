#pragma once
// The "Model" menu of a calculator window: what is made of the model the
// window calculates (its details, its balance check, its drawing). Each part
// adds its entries to the one menu.

class QMenu;
class QMenuBar;

namespace lumavek::ui {

// The window's "Model" menu, made on first use between "Soubor" and
// "Nápověda".
QMenu* ModelMenu(QMenuBar* bar);

}  // namespace lumavek::ui
