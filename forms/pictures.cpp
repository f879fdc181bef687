#include "forms/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/decoded_pictures.h"
#include "common/language.h"
#include "common/program_folder.h"

namespace forms {
namespace {

QString& AppFolderStore()
{
    static QString folder;
    return folder;
}

QString WithTrailingSeparator(const QString& folder)
{
    // No folder stays no folder; it must not turn into the root.
    if (folder.isEmpty()) return folder;
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}

}  // namespace

QString ExecutableFolder(QString* problem)
{
    return WithTrailingSeparator(common::ProgramFolder(problem));
}

QString AppFolder() { return AppFolderStore(); }
void SetAppFolder(const QString& folder) { AppFolderStore() = WithTrailingSeparator(folder); }

QString PictureFileForLanguage(const QString& path, lumavek::Language language)
{
    if (language != lumavek::Language::English) return path;
    // Nothing is looked for in the working folder (see ReadRegularFile).
    if (!path.startsWith(QLatin1Char(':')) && !QDir::isAbsolutePath(path)) return path;
    const QFileInfo info(path);
    const QString english = info.path() + QStringLiteral("/en/") + info.fileName();
    const QString native = path.startsWith(QLatin1Char(':')) ? english : QDir::toNativeSeparators(english);
    return QFileInfo::exists(native) ? native : path;
}

QString PicturePath(const QString& fileName)
{
    return PictureFileForLanguage(AppFolder() + QStringLiteral("images") + QDir::separator() + fileName,
                                  common::ProgramLanguage());
}

namespace {

std::atomic<qint64> bytesRead = 0;

// The rest of the open file, up to one byte more than `largest` (so that a
// file that grew since it was measured is seen to be too large); nothing
// when reading fails.
std::optional<QByteArray> ReadAtMost(int fd, qint64 expected, qint64 largest)
{
    QByteArray bytes;
    // The size measured is where to start, not a promise: a file may shrink
    // or grow while it is read.
    bytes.resize(std::min(expected, largest) + 1);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > largest) break;
            bytes.resize(std::min<qint64>(largest + 1, std::max<qint64>(filled * 2, 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += got;
        bytesRead += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QImage LoadGifAtRatio(const QString& path, qreal ratio)
{
    TFileStamp stamp;
    std::optional<QByteArray> bytes = ReadRegularFile(path, kLargestPictureFile, &stamp);
    if (!bytes)
        throw EPictureError(("Cannot open file " + QDir::toNativeSeparators(path)).toStdString());
    return DecodeGifFromFile(path, stamp, *bytes, ratio);
}

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, TFileStamp* stamp)
{
    // Only by absolute path: a program folder that could not be found must
    // never turn into the working folder.
    if (!QDir::isAbsolutePath(path)) return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Decided before opening: opening a named pipe waits for a writer, and a
    // device may never end. stat() follows links, so a link to a picture is
    // a picture.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // The name may lead elsewhere by now: open without waiting and look again
    // at what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    // A file too large is refused by its size, unread: reading a sparse file
    // of gigabytes would hold the window for many seconds and take as much
    // memory.
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largest) {
        bytes = ReadAtMost(fd, status.st_size, largest);
        if (bytes && bytes->size() > largest) bytes.reset();
        if (bytes && stamp) *stamp = StampOfOpenFile(fd);
    }
    ::close(fd);
    return bytes;
}

qint64 RegularFileBytesRead() { return bytesRead; }

QImage LoadGif(const QString& path) { return LoadGifAtRatio(path, 1.0); }

QImage EmbeddedPicture(const QString& name)
{
    const QString path = PictureFileForLanguage(QStringLiteral(":/pictures/") + name, common::ProgramLanguage());
    const QString chosen = PictureFileForRatio(path, PictureRatio());
    QImage image(chosen);
    if (chosen != path) image.setDevicePixelRatio(2);
    if (image.isNull())
        throw EPictureError(("Cannot open file " + name + " in the program").toStdString());
    return image;
}

QIcon WindowIcon()
{
    QImage image(QStringLiteral(":/pictures/cg_icon.gif"));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QString PictureFileForRatio(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0) return path;
    const QFileInfo info(path);
    const QString doubled = info.path() + QLatin1Char('/') + info.completeBaseName()
                            + QStringLiteral("@2x.") + info.suffix();
    const QString native = path.startsWith(QLatin1Char(':')) ? doubled : QDir::toNativeSeparators(doubled);
    return QFileInfo::exists(native) ? native : path;
}

QImage LoadGifForRatio(const QString& path, qreal devicePixelRatio)
{
    const QString chosen = PictureFileForRatio(path, devicePixelRatio);
    if (chosen != path) {
        try {
            // Marked as doubled before it is kept, so that showing it again
            // shares the kept picture instead of copying it.
            return LoadGifAtRatio(chosen, 2.0);
        } catch (const EPictureError&) {
            // The doubled picture only sharpens the plain one; when it is
            // damaged the plain one is shown, and only its failure is
            // reported. Nothing of the damaged file is kept, so it is tried
            // again on the next load.
        }
    }
    return LoadGif(path);
}

qreal PictureRatio()
{
    qreal ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

}  // namespace forms
