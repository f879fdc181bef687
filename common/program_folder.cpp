/*
 * Finds the running executable's folder by reading the kernel's link and cutting off the file
 * name. Failures travel as empty values: an unreadable link gives an empty path, which
 * ProgramFolderOf rejects as not absolute, reporting the reason through `problem`.
 */
#include "common/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <unistd.h>

namespace common {
namespace {

// The kernel's record of the executable; empty when there is none.
QByteArray ExecutableRecord()
{
    QByteArray path(512, '\0');
    for (;;) {
        // readlink adds no terminator and cuts a long path silently, so the returned count is the
        // only sign of the length.
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), static_cast<size_t>(path.size()));
        if (n < 0) return {};
        // A full buffer may have cut the path short: read again with more room.
        if (n < path.size()) {
            path.truncate(n);
            return path;
        }
        // Bounds the doubling: the last buffer tried is 2 MiB.
        if (path.size() > (1 << 20)) return {};
        path.resize(path.size() * 2);
    }
}

void Tell(QString* problem, const QString& text)
{
    // Callers may pass null when they need no message.
    if (problem) *problem = text;
}

}  // namespace

QString ProgramFolderOf(const QByteArray& executablePath, QString* problem)
{
    if (!executablePath.startsWith('/')) {
        Tell(problem, QCoreApplication::translate("common::ProgramFolder", "Složku programu nelze zjistit: systém neuvádí, odkud byl program "
                                     "spuštěn (/proc/self/exe nelze přečíst)."));
        return {};
    }
    // Keeps the slash: "/opt/a/prog" gives "/opt/a/", and "/prog" gives "/".
    const QByteArray folder = executablePath.left(executablePath.lastIndexOf('/') + 1);
    const QString name = QFile::decodeName(folder);
    if (QFile::encodeName(name) != folder) {
        Tell(problem, QCoreApplication::translate("common::ProgramFolder", "Složku programu „%1“ nelze použít: její název není zapsán "
                                     "v kódování názvů souborů tohoto systému (%2), a program by v ní "
                                     "nenašel své soubory. Přejmenujte složku nebo program přesuňte "
                                     "jinam.")
                          .arg(name, QStringLiteral("UTF-8")));
        return {};
    }
    return name;
}

QString ProgramFolder(QString* problem)
{
    return ProgramFolderOf(ExecutableRecord(), problem);
}

}  // namespace common
