#include <memory>

#include "about.h"
#include "display_guard.h"
#include "form1.h"
#include "platform.h"

int main(int argc, char** argv)
{
    using lumavek::ui::kCommandLineProgram;
    const command_line::Outcome outcome = command_line::Examine(kCommandLineProgram, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    auto guard = std::make_unique<command_line::DisplayGuard>(kCommandLineProgram);
    lumavek::ui::Application app(argc, argv);
    guard.reset();
    // Every picture lies below the program's own folder; without it the
    // windows would read from wherever a relative path leads.
    QString problem;
    if (lumavek::ui::ExecutableFolder(&problem).isEmpty()) {
        lumavek::ui::ReportError(problem);
        return 1;
    }

    lumavek::ui::TForm1 form;
    form.show();
    return app.exec();
}
