#pragma once
// The folder the running program lies in. Both programs find what belongs to
// them below it (Lumavek its pictures, Hangarix the utilities it starts), so
// it must be the executable's real folder and never anything else: not the
// working folder, not a relative or empty path.

#include <QByteArray>
#include <QString>

namespace common {

// The folder as the kernel records the running executable (/proc/self/exe,
// links already resolved), absolute, with a trailing separator. Empty when
// it cannot be named; `problem` then receives the message to show.
QString ProgramFolder(QString* problem = nullptr);

// The same for the recorded path's bytes: the folder part, decoded with the
// file-name codec, but only when it is absolute and decodes back to exactly
// the same bytes (a name in another encoding would otherwise lead elsewhere).
QString ProgramFolderOf(const QByteArray& executablePath, QString* problem = nullptr);

}  // namespace common
