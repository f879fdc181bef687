#include "common/plugin_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <fcntl.h>
#include <unistd.h>

namespace common {
namespace {

QString SystemPluginFolder()
{
    // Asked before the application object exists, Qt reads no qt.conf beside
    // the executable or in the working folder: this is the folder Qt was
    // built with.
    return QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).canonicalPath();
}

}  // namespace

QStringList TrustedPluginFolders()
{
    QStringList folders;
    const QStringList entries =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (!QDir::isAbsolutePath(entry)) continue;
        const QString folder = QDir(entry).canonicalPath();
        if (!folder.isEmpty() && !folders.contains(folder)) folders.append(folder);
    }
    const QString system = SystemPluginFolder();
    if (!system.isEmpty() && !folders.contains(system)) folders.append(system);
    return folders;
}

PluginFolderConfinement::PluginFolderConfinement(const QString& programFolder)
    : folders_(TrustedPluginFolders())
{
    // O_PATH: a working folder that may be entered but not read can still be
    // returned to.
    startFolder_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const QString system = SystemPluginFolder();
    if (system.isEmpty() || ::chdir(QFile::encodeName(system).constData()) != 0) {
        // The root holds no plugin folders, and nobody but its owner can put
        // any there.
        [[maybe_unused]] const int root = ::chdir("/");
    }
    // After the change of folder: Qt works out its own list here and, when
    // the object is built, works it out again and takes out what it found
    // here but was not asked for. Both times from the same folder, they
    // agree. The executable's folder Qt adds only the second time; offered
    // the first time (as if it were named by QT_PLUGIN_PATH), it is taken
    // out as well.
    const QByteArray userPath = qgetenv("QT_PLUGIN_PATH");
    const bool userPathSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    if (!programFolder.isEmpty()) {
        QByteArray offered = QFile::encodeName(QDir(programFolder).canonicalPath());
        if (!userPath.isEmpty()) offered += QFile::encodeName(QDir::listSeparator()) + userPath;
        qputenv("QT_PLUGIN_PATH", offered);
        (void)QCoreApplication::libraryPaths();
        if (userPathSet)
            qputenv("QT_PLUGIN_PATH", userPath);
        else
            qunsetenv("QT_PLUGIN_PATH");
    }
    QCoreApplication::setLibraryPaths(folders_);
}

PluginFolderConfinement::~PluginFolderConfinement()
{
    if (startFolder_ >= 0) {
        [[maybe_unused]] const int back = ::fchdir(startFolder_);
        ::close(startFolder_);
    }
    QCoreApplication::setLibraryPaths(folders_);
}

}  // namespace common
