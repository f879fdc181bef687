#include "model/model_save.h"
#include "model/output_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "toolset_version.h"

namespace lumavek::model {
namespace {

std::string Shown(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

Error SaveError(Error::Code code, const QString& path, std::string detail = {})
{
    Error e;
    e.code = code;
    e.saving = true;
    e.file = Shown(path);
    e.detail = std::move(detail);
    return e;
}

QString Folder(const QString& path) { return QFileInfo(path).absolutePath(); }

// The reason for a failure of the system call that left errno.
Error FromErrno(int number, const QString& path, const QString& fallback)
{
    const std::string folder = Shown(Folder(path));
    switch (number) {
    case ENOENT:
    case ENOTDIR: return SaveError(Error::Code::SaveFolderMissing, path, folder);
    case EACCES:
    case EPERM: return SaveError(Error::Code::SaveAccessDenied, path, folder);
    case EROFS: return SaveError(Error::Code::SaveReadOnly, path, folder);
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return SaveError(Error::Code::SaveNoSpace, path);
    case EISDIR: return SaveError(Error::Code::SaveIsFolder, path);
    default: return SaveError(Error::Code::SaveFailed, path, fallback.toStdString());
    }
}

FileStamp StampOfBytes(QByteArrayView bytes)
{
    return FileStamp{bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

// The bytes of the regular file at path, at most kMaxFileSize of them.
std::optional<QByteArray> ReadRegular(const QString& path)
{
    // Without waiting: a FIFO put in the file's place opens at once and is
    // then refused by its type, never read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kMaxFileSize))
        return std::nullopt;
    QByteArray bytes;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, n);
        if (bytes.size() > static_cast<qsizetype>(kMaxFileSize)) return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<FileStamp> StampFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadRegular(path);
    if (!bytes) return std::nullopt;
    return StampOfBytes(*bytes);
}

FileChange ChangeSince(const FileStamp& stamp, const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileChange::Gone : FileChange::Changed;
    if (!S_ISREG(st.st_mode)) return FileChange::Gone;
    if (static_cast<qint64>(st.st_size) != stamp.size) return FileChange::Changed;
    const std::optional<FileStamp> now = StampFile(path);
    return now && *now == stamp ? FileChange::Unchanged : FileChange::Changed;
}

QString SavedStamp() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

Expected<Model> Open(const QString& path)
{
    return Read(QFile::encodeName(path).toStdString(), Shown(path));
}

std::optional<Error> Save(const QString& path, Model model, FileStamp* written)
{
    model.saved = SavedStamp().toStdString();
    static_assert(sizeof("Lumavek " TOOLSET_VERSION) - 1 <= kGeneratorRoom);
    model.generator = "Lumavek " TOOLSET_VERSION;
    if (auto problem = Check(model, Shown(path))) return problem;
    const std::string bytes = Serialize(model);
    if (bytes.size() > kMaxFileSize) return SaveError(Error::Code::SaveTooLarge, path);

    // What stands in the file's place decides what may replace it, and the
    // permissions the new file takes. QSaveFile would put the model in
    // place of a FIFO or a device by renaming over it, and over the target
    // of any link; only a model file, or nothing, is replaced, and a link
    // only as output_path.h tells.
    const OutputPlace place = CheckOutputPath(QFile::encodeName(path).toStdString());
    mode_t mode;
    switch (place.refusal) {
    case OutputRefusal::None: break;
    case OutputRefusal::Folder: return SaveError(Error::Code::SaveIsFolder, path);
    case OutputRefusal::NotRegular: return SaveError(Error::Code::SaveNotRegular, path);
    case OutputRefusal::ForeignLink: return SaveError(Error::Code::SaveForeignLink, path, place.link);
    case OutputRefusal::SharedLink: return SaveError(Error::Code::SaveSharedLink, path, place.link);
    case OutputRefusal::LinkNotToOwn: return SaveError(Error::Code::SaveLinkNotToOwn, path, place.link);
    case OutputRefusal::Failed:
        return FromErrno(place.number, path, QString::fromStdString(std::strerror(place.number)));
    }
    const QString target = QFile::decodeName(QByteArray::fromStdString(place.file));
    if (place.exists) {
        // A file the user may not write is his own decision, not the
        // folder's: renaming over it would overrule it.
        if (::access(place.file.c_str(), W_OK) != 0 && errno == EACCES)
            return SaveError(Error::Code::SaveFileReadOnly, path);
        mode = place.mode & 0777;
    } else {
        struct stat folder {};
        if (::stat(QFile::encodeName(Folder(path)).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
            return SaveError(Error::Code::SaveFolderMissing, path, Shown(Folder(path)));
        mode = 0666 & ~CreationMask();
    }

    QSaveFile file(target);
    // Where the folder cannot take a temporary file, QSaveFile may not fall
    // back to writing the file in place: that is what would break it.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FromErrno(errno, path, file.errorString());
    // QSaveFile's temporary file is made 0600; the model takes the mode of
    // the file it replaces, or that of a new file.
    // A model shared through its group stays in that group where the
    // system lets the saver give it (he is a member); otherwise it takes
    // his own, as any new file.
    if (place.exists && place.group != ::getegid()) {
        [[maybe_unused]] const int given = ::fchown(file.handle(), static_cast<uid_t>(-1), place.group);
    }
    if (::fchmod(file.handle(), mode) != 0) {
        const int number = errno;
        file.cancelWriting();
        return FromErrno(number, path, file.errorString());
    }
    errno = 0;
    const qint64 count = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (count != static_cast<qint64>(bytes.size())) {
        const int number = errno;
        const QString reason = file.errorString();
        file.cancelWriting();
        return FromErrno(number, path, reason);
    }
    errno = 0;
    if (!file.commit()) return FromErrno(errno, path, file.errorString());
    if (written) *written = StampOfBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return std::nullopt;
}

}  // namespace lumavek::model
