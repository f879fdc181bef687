#pragma once
// What the launcher needs from the operating system: where its own
// executable lies, how executables are named here, and starting a program
// that lives on by itself.

#include <QString>

namespace hangarix::platform {

// The real folder of the running executable (links resolved), ending with
// the platform's separator; empty when it cannot be found, with the message
// to show in `problem`.
QString ExecutableFolder(QString* problem = nullptr);

// The file name of the executable called `base` on this platform:
// "Lumavek" here, "Lumavek.exe" on Windows.
QString ExecutableName(const QString& base);

enum class StartResult {
    Started,
    Missing,   // nothing at that path
    Refused,   // something there, or a folder on the way that may not be
               // entered, but it could not be run
};

// Starts the executable at `program` as a process of its own, without
// arguments and in the launcher's current folder, and does not wait for it.
// The path goes to the system as it is, never through a shell, so no
// character in it can change what runs.
StartResult StartDetached(const QString& program);

}  // namespace hangarix::platform
