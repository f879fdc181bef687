#include "program.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "about.h"
#include "display_guard.h"
#include "form1.h"
#include "message_box.h"
#include "platform.h"
#include "plugin_folders.h"
#include "screenshot.h"

namespace hangarix {

void InitialiseApplication()
{
    QApplication::setApplicationName(QStringLiteral("Hangarix"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.hangarix.Hangarix"));
    // The window is Czech and placed by coordinates: a translation of Qt's
    // for a right-to-left language, loaded by Qt or a platform theme, must
    // not mirror it. Set explicitly, the direction no translation changes.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

int RunProgram(int argc, char** argv)
{
    const command_line::Outcome outcome = command_line::Examine(kCommandLineProgram, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    // The utilities lie below the launcher's own folder; without it a click
    // would start whatever lies below some other folder. Found before Qt
    // loads anything.
    QString problem;
    const QString folder = platform::ExecutableFolder(&problem);

    auto guard = std::make_unique<command_line::DisplayGuard>(kCommandLineProgram);
    std::optional<toolset::PluginFolderConfinement> plugins(std::in_place, folder);
    QApplication app(argc, argv);
    plugins.reset();
    guard.reset();
    InitialiseApplication();

    if (folder.isEmpty()) {
        // Also where a terminal or the session's log shows it.
        const std::string_view command = kCommandLineProgram.command;
        std::fprintf(stderr, "%.*s: %s\n", int(command.size()), command.data(), problem.toUtf8().constData());
        std::fflush(stderr);
        toolset::ShowErrorBox(nullptr, kLauncherTitle, problem);
        return 1;
    }
    TForm1 form;
    form.show();
    return app.exec();
}

int RunScreenshot(int argc, char** argv)
{
    return toolset::RunScreenshot(argc, argv, [] { return std::make_unique<TForm1>(); });
}

}  // namespace hangarix
