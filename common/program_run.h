#pragma once
// The run both programs make from the command line to the event loop: the
// command line answered first, the program's own folder found before Qt
// loads anything, the application object built behind the display guard and
// with plugins from the system's folders only, a failure to find the folder
// reported, then the main window and the event loop.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "command_line/command_line.h"

namespace common {

struct ProgramRun {
    const command_line::Program& commandLine;
    // The program's own folder, or empty with the message in `problem`.
    std::function<QString(QString* problem)> folder;
    // The application object (argc and argv outlive it).
    std::function<std::unique_ptr<QApplication>(int& argc, char** argv)> application;
    // What the program sets up once the application stands, before anything
    // is shown (error boxes included).
    std::function<void()> prepare;
    // Shows that the folder could not be found (it is on standard error too).
    std::function<void(const QString& problem)> reportNoFolder;
    // Opens the main window for the examined command line; it is closed
    // when the event loop ends, before the application object goes.
    std::function<std::unique_ptr<QWidget>(const command_line::Outcome& outcome)> openWindow;
};

// The whole program as main() runs it; returns its exit code.
int RunProgram(int argc, char** argv, const ProgramRun& run);

}  // namespace common
