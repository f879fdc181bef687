#include "launcher/program.h"

#include <QApplication>
#include <memory>

#include "launcher/about.h"
#include "launcher/form1.h"
#include "common/message_box.h"
#include "launcher/platform.h"
#include "common/program_run.h"
#include "common/screenshot.h"
#include "common/settings.h"
#include "common/language.h"
#include "toolset_version.h"

namespace hangarix {

void InitialiseApplication()
{
    QApplication::setApplicationName(QStringLiteral("Hangarix"));
    QApplication::setApplicationVersion(QStringLiteral(TOOLSET_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.hangarix.Hangarix"));
    common::settings::SetUp();
    // The window is Czech and placed by coordinates: a translation of Qt's
    // for a right-to-left language, loaded by Qt or a platform theme, must
    // not mirror it. Set explicitly, the direction no translation changes.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The window's texts and Qt's own in the locale's language.
    common::UseLanguageOfLocale({QStringLiteral("hangarix")});
}

int RunProgram(int argc, char** argv)
{
    return common::RunProgram(
        argc, argv,
        {kCommandLineProgram,
         // The utilities lie below the launcher's own folder.
         [](QString* problem) { return platform::ExecutableFolder(problem); },
         [](int& count, char** values) { return std::make_unique<QApplication>(count, values); },
         [] { InitialiseApplication(); },
         [](const QString& problem) { common::ShowErrorBox(nullptr, kLauncherTitle, problem); },
         [](const command_line::Outcome&) -> std::unique_ptr<QWidget> {
             auto form = std::make_unique<TForm1>();
             form->show();
             return form;
         }});
}

int RunScreenshot(int argc, char** argv)
{
    return common::RunScreenshot(argc, argv, [] { return std::make_unique<TForm1>(); });
}

}  // namespace hangarix
