/*
 * Decides where an output file may go, words a refusal and reads the process's umask.
 * CheckOutputPath walks from the given path with lstat, one link per turn, until it can return an
 * OutputPlace that either names the file or carries a refusal. RefusalReason works from that
 * record alone, so the link text has to be stored at the moment of refusing. CreationMask shares
 * no state with the walk. The output itself is not created here, so an answer describes the path
 * only as it stood during the walk.
 */
#include "model/output_path.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace lumavek::model {
namespace {

// A chain of links longer than the system's own limit is a loop.
constexpr int kMostLinks = 40;

// "a/b" gives "a", "b" gives "." and "/b" gives "/"; cutting at a slash in position 0 would leave
// an empty path, which stat cannot look up.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

OutputPlace Refused(OutputRefusal why, std::string link = {})
{
    OutputPlace place;
    place.refusal = why;
    place.link = std::move(link);
    return place;
}

std::string Quote(Language lang, const std::string& text)
{
    return lang == Language::Czech ? "„" + text + "“" : "'" + text + "'";
}

}  // namespace

OutputPlace CheckOutputPath(const std::string& path)
{
    // The system would read the name only up to a NUL.
    if (path.find('\0') != std::string::npos) {
        OutputPlace place = Refused(OutputRefusal::Failed);
        // No system call has failed here, so the error number is set by hand.
        place.number = EINVAL;
        return place;
    }
    const uid_t me = ::geteuid();
    std::string current = path;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            const int number = errno;
            // After a hop the path came from a link, so a missing target is refused as well, not
            // taken for a new file.
            if (hop > 0) return Refused(OutputRefusal::LinkNotToOwn, current);
            if (number == ENOENT) {
                OutputPlace place;
                place.file = path;
                return place;
            }
            OutputPlace place = Refused(OutputRefusal::Failed);
            place.number = number;
            return place;
        }
        if (S_ISLNK(st.st_mode)) {
            char target[PATH_MAX];
            const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
            // readlink writes no closing NUL, so the length has to come from n; a failed call
            // leaves the text empty.
            const std::string written = n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
            if (st.st_uid != me && st.st_uid != 0) return Refused(OutputRefusal::ForeignLink, written);
            struct stat folder {};
            // stat, unlike lstat, follows a folder that is itself a link and so judges the real
            // one. A folder that cannot be examined counts as shared.
            if (::stat(FolderOf(current).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX))
                return Refused(OutputRefusal::SharedLink, written);
            // With hop counted from 0, the fortieth link met is refused. An empty target must also
            // stop here, because front() below needs a character.
            if (n <= 0 || hop + 1 >= kMostLinks) return Refused(OutputRefusal::LinkNotToOwn, written);
            // A relative target counts from the link's own folder: "/d/x" pointing to "../e/y"
            // becomes "/d/../e/y".
            current = written.front() == '/' ? written : FolderOf(current) + "/" + written;
            continue;
        }
        // Tested before the two kinds below, so that Folder and NotRegular speak only of the given
        // path itself.
        if (hop > 0 && !(S_ISREG(st.st_mode) && st.st_uid == me)) return Refused(OutputRefusal::LinkNotToOwn, current);
        if (S_ISDIR(st.st_mode)) return Refused(OutputRefusal::Folder);
        if (!S_ISREG(st.st_mode)) return Refused(OutputRefusal::NotRegular);
        OutputPlace place;
        place.file = current;
        place.exists = true;
        place.mode = st.st_mode;
        place.owner = st.st_uid;
        place.group = st.st_gid;
        return place;
    }
}

std::string RefusalReason(const OutputPlace& place, Language lang)
{
    const bool cs = lang == Language::Czech;
    const std::string link = Quote(lang, place.link);
    switch (place.refusal) {
    case OutputRefusal::None:
    case OutputRefusal::Failed: return {};
    case OutputRefusal::Folder: return cs ? "Na místě souboru je složka." : "A folder stands in the file's place.";
    case OutputRefusal::NotRegular:
        return cs ? "Na místě souboru je pojmenovaná roura, zařízení nebo soket, ne obyčejný soubor."
                  : "A named pipe, a device or a socket stands in the file's place, not a regular file.";
    case OutputRefusal::ForeignLink:
        return cs ? "Na místě souboru je symbolický odkaz na " + link +
                        ", který patří jinému uživateli; přes něj se nezapisuje."
                  : "A symbolic link to " + link + " owned by another user stands in the file's place; "
                    "nothing is written through it.";
    case OutputRefusal::SharedLink:
        return cs ? "Na místě souboru je symbolický odkaz na " + link +
                        " ve sdílené složce, kam mohou zapisovat i jiní; přes něj se nezapisuje."
                  : "A symbolic link to " + link + " stands in the file's place in a shared folder others write "
                    "into; nothing is written through it.";
    // The link text is either a target as written or the path the walk had reached.
    case OutputRefusal::LinkNotToOwn:
        return cs ? "Symbolický odkaz na místě souboru nevede k obyčejnému souboru, který patří vám (" + link + ")."
                  : "The symbolic link in the file's place leads to no regular file of yours (" + link + ").";
    }
    return {};
}

// Read where the system tells it: setting the mask for a moment to learn
// it would give another thread's new file the wrong permissions meanwhile.
mode_t CreationMask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        // The value is octal: "0022" is read as 18, the mask 022.
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    // Without a Umask line the mask can only be learned by setting it; 022 stands until the second
    // call puts the old one back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

}  // namespace lumavek::model
