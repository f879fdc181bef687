#pragma once
// Lumavek as the forms kit's program: its name, menu entry and title, and
// the application object that sets them up.

#include <QString>

#include "forms/application.h"

namespace lumavek::ui {

// Caption of the main window and of every error message box.
inline const QString kApplicationTitle = QStringLiteral("Lumavek 1.0");

// Who Lumavek is to the desktop and in its windows.
forms::Program LumavekProgram();

// The kit's application object, set up for Lumavek.
class Application : public forms::Application {
public:
    Application(int& argc, char** argv);
};

// What Lumavek's application object sets up; the tests call it for their own.
void InitialiseApplication();

}  // namespace lumavek::ui
