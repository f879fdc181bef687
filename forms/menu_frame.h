#pragma once
// A window's menu bar over its client area, an optional status bar below
// it, and the menus' actions: a mnemonic text, the platform's shortcut and
// an objectName for tests and screen readers.

#include <QKeySequence>
#include <QSize>
#include <QString>
#include <functional>

#include "forms/window_texts.h"

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;

namespace forms {

// The controls stand in the client at the coordinates they were designed
// at, and the window is as much taller as the menu bar is high. With a
// status bar (the calculator windows) also as much taller as that, which
// stands below the client.
struct MenuFrame {
    QMenuBar* Bar = nullptr;
    QWidget* Client = nullptr;
    QStatusBar* Status = nullptr;
};
MenuFrame AddMenuFrame(QWidget* window, QSize clientSize, bool statusBar = false);

// A menu of the bar with its objectName ("MenuFile") and mnemonic text
// (set again in every language, as the actions' are).
QMenu* AddMenu(QMenuBar* bar, const QString& name, const TrText& text);

// An action with a mnemonic text, a standard shortcut (none for
// QKeySequence::UnknownKey) and an objectName for tests and screen readers;
// its handler runs guarded.
QAction* AddMenuAction(QMenu* menu, const QString& name, const TrText& text,
                       QKeySequence::StandardKey shortcut, std::function<void()> triggered);

}  // namespace forms
