#include "common/program_run.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

#include "command_line/display_guard.h"
#include "common/plugin_folders.h"

namespace common {

int RunProgram(int argc, char** argv, const ProgramRun& run)
{
    // A file written past the file-size limit (ulimit -f) would end the
    // program by this signal, the user's work with it; ignored, the write
    // fails with EFBIG and the program says so.
    std::signal(SIGXFSZ, SIG_IGN);
    const command_line::Outcome outcome = command_line::Examine(run.commandLine, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    // Pictures and utilities lie below the program's own folder; without it
    // the program would read or start whatever lies below some other folder.
    QString problem;
    const QString folder = run.folder(&problem);

    auto guard = std::make_unique<command_line::DisplayGuard>(run.commandLine);
    std::optional<PluginFolderConfinement> plugins(std::in_place, folder);
    const std::unique_ptr<QApplication> app = run.application(argc, argv);
    plugins.reset();
    guard.reset();
    if (run.prepare) run.prepare();

    if (folder.isEmpty()) {
        // Also where a terminal or the session's log shows it.
        const std::string_view command = run.commandLine.command;
        std::fprintf(stderr, "%.*s: %s\n", int(command.size()), command.data(), problem.toUtf8().constData());
        std::fflush(stderr);
        run.reportNoFolder(problem);
        return 1;
    }
    const std::unique_ptr<QWidget> window = run.openWindow(outcome);
    return app->exec();
}

}  // namespace common
