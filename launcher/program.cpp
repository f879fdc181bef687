#include "program.h"

#include <QApplication>
#include <memory>

#include "about.h"
#include "display_guard.h"
#include "form1.h"
#include "message_box.h"
#include "platform.h"
#include "screenshot.h"

namespace hangarix {

int RunProgram(int argc, char** argv)
{
    const command_line::Outcome outcome = command_line::Examine(kCommandLineProgram, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    auto guard = std::make_unique<command_line::DisplayGuard>(kCommandLineProgram);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Hangarix"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.hangarix.Hangarix"));

    // The utilities lie below the launcher's own folder; without it a click
    // would start whatever lies below some other folder.
    QString problem;
    if (platform::ExecutableFolder(&problem).isEmpty()) {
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
