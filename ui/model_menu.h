#pragma once
// The "Model" menu of a calculator window: what is made of the model the
// window calculates (its details, its balance check, its drawing). Each of
// those windows registers its entries once, before the first calculator
// window opens; every calculator window's menu then lists them in that
// order, and the calculator window knows none of them.

#include <functional>

class QMenu;
class QMenuBar;

namespace lumavek::ui {

class CalculatorWindow;

// The window's "Model" menu, made on first use between "Soubor" and
// "Nápověda".
QMenu* ModelMenu(QMenuBar* bar);

// Adds a part's entries to the "Model" menu of a calculator window.
using ModelMenuEntries = std::function<void(QMenu* menu, CalculatorWindow* window)>;
// Registers a part's entries under its name; registering a name again
// changes nothing.
void RegisterModelMenuEntries(const char* name, ModelMenuEntries entries);
// The registered entries, in the order of registration, into the window's
// "Model" menu (made for it when there is one to add).
void AddModelMenuEntries(QMenuBar* bar, CalculatorWindow* window);

}  // namespace lumavek::ui
