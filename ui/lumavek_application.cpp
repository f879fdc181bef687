/*
 * Both ways into the forms kit, the application object and the plain call, take Lumavek's identity
 * from one function.
 */
#include "ui/lumavek_application.h"

namespace lumavek::ui {

forms::Program LumavekProgram()
{
    return {QStringLiteral("Lumavek"), QStringLiteral("cz.hangarix.Lumavek"), kApplicationTitle};
}

Application::Application(int& argc, char** argv) : forms::Application(argc, argv, LumavekProgram()) {}

void InitialiseApplication() { forms::InitialiseApplication(LumavekProgram()); }

}  // namespace lumavek::ui
