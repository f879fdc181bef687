#pragma once
// Saving a model, atomically: the file is written beside its place and takes
// the place only when all of it is written, so that whatever goes wrong the
// file that was there stays as it was.

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/model.h"

namespace lumavek::model {

// What a model file held when this program read or wrote it last: its
// length and a digest of its bytes. Whether someone has written into the
// file since is told by them, never by its time stamp: a copy from a backup
// or a program that keeps the time stamp brings another content under the
// old one.
struct FileStamp {
    qint64 size = 0;
    QByteArray digest;  // SHA-256
    bool operator==(const FileStamp&) const = default;
};

// The stamp of what the file at path holds now; nothing when no regular
// file of a model's size at most stands there or it cannot be read.
std::optional<FileStamp> StampFile(const QString& path);

enum class FileChange {
    Unchanged,  // the bytes the stamp was taken of
    Changed,    // other bytes, or a file that can no longer be read
    Gone,       // no regular file in its place any more
};
// How the file at path stands against its stamp. Another length tells at
// once; the same length is read and compared.
FileChange ChangeSince(const FileStamp& stamp, const QString& path);

// Writes the model to path, with "saved" set to the present time (UTC) and
// "generator" to this program. The file keeps the permissions of the one it
// replaces; a new one gets 0666 less the umask, as any file a program makes.
// Returns why it could not, the message naming path as the user sees it;
// written, when given, takes the stamp of what the file holds after it.
std::optional<Error> Save(const QString& path, Model model, FileStamp* written = nullptr);

// Reads the model at path (see Read in model.h).
Expected<Model> Open(const QString& path);

// The "saved" stamp for now: "2026-12-20T10:15:00Z".
QString SavedStamp();

}  // namespace lumavek::model
