#pragma once
// Saving a model, atomically: the file is written beside its place and takes
// the place only when all of it is written, so that whatever goes wrong the
// file that was there stays as it was.

#include <QString>
#include <optional>

#include "model.h"

namespace lumavek::model {

// Writes the model to path, with "saved" set to the present time (UTC) and
// "generator" to this program. The file keeps the permissions of the one it
// replaces; a new one gets 0666 less the umask, as any file a program makes.
// Returns why it could not, the message naming path as the user sees it.
std::optional<Error> Save(const QString& path, Model model);

// Reads the model at path (see Read in model.h).
Expected<Model> Open(const QString& path);

// The "saved" stamp for now: "2026-12-20T10:15:00Z".
QString SavedStamp();

}  // namespace lumavek::model
