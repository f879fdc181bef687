#include "program.h"

#include <QFile>
#include <QStringList>
#include <memory>

#include "about.h"
#include "display_guard.h"
#include "form1.h"
#include "platform.h"
#include "screenshot.h"

namespace lumavek::ui {

int RunProgram(int argc, char** argv)
{
    const command_line::Outcome outcome = command_line::Examine(kCommandLineProgram, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    auto guard = std::make_unique<command_line::DisplayGuard>(kCommandLineProgram);
    Application app(argc, argv);
    guard.reset();
    // Every picture lies below the program's own folder; without it the
    // windows would read from wherever a relative path leads.
    QString problem;
    if (ExecutableFolder(&problem).isEmpty()) {
        ReportError(problem);
        return 1;
    }

    TForm1 form;
    form.show();
    // Models named on the command line open over the chooser.
    QStringList models;
    for (const std::string& file : outcome.files) models.append(QFile::decodeName(QByteArray::fromStdString(file)));
    form.OpenWhenShown(models);
    return app.exec();
}

int RunScreenshot(int argc, char** argv)
{
    return toolset::RunScreenshot(argc, argv, [] {
        InitialiseApplication();
        return std::make_unique<TForm1>();
    });
}

}  // namespace lumavek::ui
