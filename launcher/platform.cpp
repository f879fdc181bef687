#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace hangarix::platform {

QString ExecutableFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // The commands in bin/ may reach the executable through links; the
    // utilities lie beside the real file.
    QString folder = QDir(dir).canonicalPath();
    if (folder.isEmpty()) folder = dir;
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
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
    return QFileInfo::exists(program) ? StartResult::Refused : StartResult::Missing;
}

}  // namespace hangarix::platform
