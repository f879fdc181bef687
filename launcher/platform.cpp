#include "launcher/platform.h"

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <sys/stat.h>

#include "common/program_folder.h"

namespace hangarix::platform {

QString ExecutableFolder(QString* problem)
{
    // The kernel's record of the executable, never the working folder: the
    // commands in bin/ may reach the launcher through links, and the
    // utilities lie beside the real file.
    return common::ProgramFolder(problem);
}

QString ExecutableName(const QString& base)
{
#ifdef Q_OS_WIN
    return base + QStringLiteral(".exe");
#else
    return base;
#endif
}

StartResult StartDetached(const QString& program)
{
    if (QProcess::startDetached(program, {})) return StartResult::Started;
    // Only "no such file" on the way means missing. A folder that may not be
    // entered hides whether the program is there; it is there as far as the
    // user can tell from its name, and it cannot be started.
    struct stat status {};
    if (::stat(QFile::encodeName(program).constData(), &status) == 0) return StartResult::Refused;
    return errno == ENOENT || errno == ENOTDIR ? StartResult::Missing : StartResult::Refused;
}

}  // namespace hangarix::platform
