#include "program.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include "about.h"
#include "display_guard.h"
#include "form1.h"
#include "platform.h"
#include "plugin_folders.h"
#include "screenshot.h"

namespace lumavek::ui {

int RunProgram(int argc, char** argv)
{
    const command_line::Outcome outcome = command_line::Examine(kCommandLineProgram, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    // Every picture lies below the program's own folder; without it the
    // windows would read from wherever a relative path leads. Found before
    // Qt loads anything.
    QString problem;
    const QString folder = ExecutableFolder(&problem);

    auto guard = std::make_unique<command_line::DisplayGuard>(kCommandLineProgram);
    std::optional<toolset::PluginFolderConfinement> plugins(std::in_place, folder);
    Application app(argc, argv);
    plugins.reset();
    guard.reset();
    if (folder.isEmpty()) {
        // Also where a terminal or the session's log shows it.
        const std::string_view command = kCommandLineProgram.command;
        std::fprintf(stderr, "%.*s: %s\n", int(command.size()), command.data(), problem.toUtf8().constData());
        std::fflush(stderr);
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
