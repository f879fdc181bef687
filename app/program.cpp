/*
 * Starts the program either for normal use or for a screenshot, by handing callbacks to the shared
 * runners in common. Both ways set the about data and register the model windows, and both use
 * TForm1 as the first window. Only the normal run takes model files from the command line.
 */
#include "app/program.h"

#include <QFile>
#include <QStringList>
#include <memory>

#include "app/about.h"
#include "ui/form1.h"
#include "ui/model_files.h"
#include "ui/model_windows.h"
#include "forms/application.h"
#include "forms/errors.h"
#include "forms/pictures.h"
#include "common/program_run.h"
#include "common/screenshot.h"

namespace lumavek::app {

int RunProgram(int argc, char** argv)
{
    return common::RunProgram(
        argc, argv,
        {kCommandLineProgram,
         // Every picture lies below the program's own folder.
         [](QString* problem) { return ui::ExecutableFolder(problem); },
         [](int& count, char** values) { return std::make_unique<ui::Application>(count, values); },
         [] {
             ui::SetAboutProgram(kCommandLineProgram);
             ui::RegisterModelWindows();
         },
         [](const QString& problem) { ui::ReportError(problem); },
         [](const command_line::Outcome& outcome) -> std::unique_ptr<QWidget> {
             auto form = std::make_unique<ui::TForm1>();
             form->show();
             // Models named on the command line open over the chooser.
             QStringList models;
             // The names arrive as raw bytes in the system's file name encoding, so decodeName
             // turns them into a QString; reading them as UTF-8 could garble them.
             for (const std::string& file : outcome.files)
                 models.append(QFile::decodeName(QByteArray::fromStdString(file)));
             form->OpenWhenShown(models);
             return form;
         }});
}

int RunScreenshot(int argc, char** argv)
{
    return common::RunScreenshot(argc, argv, [] {
        // This route passes no application factory, so the callback initialises the application
        // itself, before it builds the form.
        ui::InitialiseApplication();
        ui::SetAboutProgram(kCommandLineProgram);
        ui::RegisterModelWindows();
        return std::make_unique<ui::TForm1>();
    });
}

}  // namespace lumavek::app
