#pragma once
// What every writer of a file (a model, a template, a picture, a thumbnail)
// finds at the path it is given, and so where it writes. The writers put
// their file in place by renaming a finished temporary file over it; a
// symbolic link at the path would have that rename replace the link's
// target, which in a folder others write into may be anyone's file. So a
// link is followed only where its owner and place vouch for it, and only to
// a regular file of the user's own.
//
// Links: one owned by another user (not root), or standing in a sticky
// folder (such as /tmp, where anyone may plant one), is refused, even the
// user's own there; any other is followed, link by link, each taken by the
// same rule, and must end at an existing regular file the user owns, which
// is then replaced in its own folder. A FIFO, a device, a socket or a folder
// at the path is refused.

#include <string>
#include <sys/types.h>

#include "model/model.h"

namespace lumavek::model {

enum class OutputRefusal {
    None,
    Folder,         // a folder stands at the path
    NotRegular,     // a FIFO, a device or a socket
    ForeignLink,    // a link owned by someone else than the user or root
    SharedLink,     // a link in a sticky folder
    LinkNotToOwn,   // a link that leads to no regular file of the user's
    Failed,         // the path could not be looked at (number)
};

struct OutputPlace {
    OutputRefusal refusal = OutputRefusal::None;
    // Where the written file goes: the path itself, or the regular file
    // its links lead to. A writer that writes in place rather than by
    // renaming opens this with O_NOFOLLOW.
    std::string file;
    bool exists = false;  // a regular file stands at file
    mode_t mode = 0;      // when it exists: its type and permissions, owner and group
    uid_t owner = 0;
    gid_t group = 0;
    std::string link;  // the refused link's target as written, for the message
    int number = 0;    // Failed: errno
    explicit operator bool() const { return refusal == OutputRefusal::None; }
};

// Looks at path (bytes as the system takes them) by the rule above.
OutputPlace CheckOutputPath(const std::string& path);

// The process's file creation mask (umask), which a new file's permissions
// take off 0666; the mask itself is left as it is.
mode_t CreationMask();

// Why the place was refused, in one sentence; empty for None and Failed.
std::string RefusalReason(const OutputPlace& place, Language language = Language::Czech);

}  // namespace lumavek::model
