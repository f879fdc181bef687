#include <QApplication>
#include <memory>

#include "about.h"
#include "display_guard.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    using hangarix::kCommandLineProgram;
    const command_line::Outcome outcome = command_line::Examine(kCommandLineProgram, argc, argv);
    if (!outcome.openWindow) return command_line::Report(outcome);

    auto guard = std::make_unique<command_line::DisplayGuard>(kCommandLineProgram);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Hangarix"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.hangarix.Hangarix"));

    hangarix::TForm1 form;
    form.show();
    return app.exec();
}
