// Saving a model: atomically, whatever goes wrong the old file stays byte
// for byte; the permissions of a replaced file are kept and a new file gets
// 0666 less the umask.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "model/model_save.h"

using namespace lumavek::model;
namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder of its own and a valid model to save, so that tests can list
// the folder and compare it exactly.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string and not a
        // literal.
        std::string pattern = (fs::temp_directory_path() / "lumavek-save-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        wing_ = Model::Empty(Layout::FlyingWing);
        wing_.name = "Křídlo";
        wing_.texts = {"1000", "300", "90", "210", "5"};
        wing_.reading = Reading{1, 200, "0.236", std::nullopt};
    }
    void TearDown() override
    {
        std::error_code ignored;
        // A test may leave the folder without write permission, and then its entries could not be
        // removed. The error code keeps a failed clean-up from throwing.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }
    static std::string Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static mode_t Mode(const fs::path& path)
    {
        // Zeroed, so that a failed stat gives mode 0 and not whatever was on the stack.
        struct stat st {};
        ::stat(path.c_str(), &st);
        // Drops the file type and keeps the permission bits with setuid, setgid and sticky.
        return st.st_mode & 07777;
    }
    // The names in the folder: no temporary file may be left behind.
    std::string Listing() const
    {
        std::string names;
        // Each name is followed by a space, the last one too. The order of a directory is
        // unspecified, so only a listing of a single file can be compared as text.
        for (const auto& entry : fs::directory_iterator(folder_)) names += entry.path().filename().string() + " ";
        return names;
    }
    // An old model that a failed save must leave as it was.
    fs::path OldModel(const std::string& name)
    {
        const fs::path path = folder_ / name;
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the path is returned. An existing file of that name is overwritten, which lets a
        // loop call this repeatedly.
        std::ofstream(path, std::ios::binary) << "{\"old\": true}\n";
        return path;
    }
    fs::path folder_;
    Model wing_;
};

TEST_F(SaveTest, WritesWhatOpensAgain)
{
    // A member this program does not know must come through saving and opening unchanged.
    wing_.unknown = {{"x-later", "[1, 2]"}};
    // Save returns the problem, so an empty result means success.
    ASSERT_FALSE(Save(Path("w.lumavek"), wing_).has_value());
    const Expected<Model> back = Open(Path("w.lumavek"));
    ASSERT_TRUE(back.has_value()) << back.error().Message();
    EXPECT_EQ(back->texts, wing_.texts);
    EXPECT_EQ(back->reading, wing_.reading);
    EXPECT_EQ(back->unknown, wing_.unknown);
    EXPECT_EQ(back->generator, "Lumavek " LUMAVEK_VERSION);
    // regex_match has to match the whole text: a UTC time in full seconds, with no fraction and no
    // offset.
    EXPECT_TRUE(std::regex_match(back->saved, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << back->saved;
    const std::string bytes = Bytes(folder_ / "w.lumavek");
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.back(), '\n');
    // The trailing space comes from Listing(). An exact match shows that no temporary file is
    // left.
    EXPECT_EQ(Listing(), "w.lumavek ");
}

TEST_F(SaveTest, NewFileTakesTheUmask)
{
    // The expected modes are 0644, 0640, 0600 and 0666.
    for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(077), mode_t(0)}) {
        // The umask belongs to the whole process, so it is put back before any assertion can leave
        // the test.
        const mode_t old = ::umask(mask);
        // A name for each mask, since an existing file would keep its permissions and the umask
        // would not show.
        const std::string name = "new" + std::to_string(mask) + ".lumavek";
        const auto problem = Save(Path(name), wing_);
        ::umask(old);
        ASSERT_FALSE(problem.has_value()) << problem->Message();
        EXPECT_EQ(Mode(folder_ / name), 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

TEST_F(SaveTest, ReplacedFileKeepsItsPermissions)
{
    // None of these is 0644, what a new file gets under the common umask 022, so a save that
    // forgot the old mode would be noticed there.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604), mode_t(0664)}) {
        const fs::path old = OldModel("kept.lumavek");
        ASSERT_EQ(::chmod(old.c_str(), mode), 0);
        ASSERT_FALSE(Save(Path("kept.lumavek"), wing_).has_value());
        EXPECT_EQ(Mode(old), mode) << std::oct << mode;
        // The old content has no such text, so finding it proves that the file was replaced and
        // did not keep its mode merely by being left alone.
        EXPECT_NE(Bytes(old).find("flying-wing"), std::string::npos);
    }
}

TEST_F(SaveTest, SavingThroughALinkReplacesItsTarget)
{
    const fs::path target = OldModel("target.lumavek");
    // The target is relative and is resolved from the folder of the link, not from the working
    // directory.
    fs::create_symlink("target.lumavek", folder_ / "link.lumavek");
    ASSERT_FALSE(Save(Path("link.lumavek"), wing_).has_value());
    // is_symlink looks at the link itself. Renaming a new file onto the link's path would have
    // turned it into a regular file and left the target old.
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.lumavek"));
    EXPECT_NE(Bytes(target).find("flying-wing"), std::string::npos);
}

TEST_F(SaveTest, FolderOrFifoAtThePath)
{
    fs::create_directory(folder_ / "folder.lumavek");
    // Opening a FIFO for writing waits until someone reads from it, so a save that simply opened
    // the path would hang here.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.lumavek").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* reason;
    } rows[] = {
        {"folder.lumavek", "Na místě souboru je složka."},
        {"fifo.lumavek", "Na místě souboru je pojmenovaná roura, zařízení nebo soket, ne obyčejný soubor."},
    };
    for (const auto& row : rows) {
        const auto problem = Save(Path(row.name), wing_);
        ASSERT_TRUE(problem.has_value()) << row.name;
        EXPECT_EQ(problem->Message(),
                  "Model „" + (folder_ / row.name).string() + "“ nelze uložit. " + row.reason);
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "folder.lumavek"));
    EXPECT_TRUE(fs::is_fifo(folder_ / "fifo.lumavek"));
    // Only lengths are compared because the two names may be listed in either order; an extra file
    // would make the text longer.
    EXPECT_EQ(Listing().size(), std::string("folder.lumavek fifo.lumavek ").size());
}

TEST_F(SaveTest, TheFolderRemoved)
{
    const fs::path sub = folder_ / "models";
    fs::create_directory(sub);
    // The path is made while the folder exists and used after it is gone, as when a folder is
    // deleted while its model is open.
    const QString path = QString::fromStdString((sub / "m.lumavek").string());
    fs::remove(sub);
    const auto problem = Save(path, wing_);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Message(),
              "Model „" + (sub / "m.lumavek").string() + "“ nelze uložit. Složka „" + sub.string() + "“ neexistuje.");
    // Saving must not create the missing folder again.
    EXPECT_FALSE(fs::exists(sub));
}

TEST_F(SaveTest, AFullDiskLeavesTheOldFile)
{
    const fs::path old = OldModel("full.lumavek");
    const std::string before = Bytes(old);
    // The file-size limit stands for a full disk: the write fails with
    // EFBIG, the signal it would raise ignored. In a child process, so that
    // the limit ends with it.
    int pipe[2];
    // The child cannot report through the test framework, whose records would be lost with its
    // memory, so it sends the message back through a pipe.
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // No file may grow beyond 64 bytes in the child, which is less than the saved model needs.
        // Without ignoring SIGXFSZ the signal would end the child before Save could report the
        // error.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto problem = Save(Path("full.lumavek"), wing_);
        // An unexpected success is sent as a text too, so the comparison in the parent fails with
        // a clear reason. The child then leaves through _exit, which skips the exit handlers and
        // the rest of the tests.
        const std::string message = problem ? problem->Message() : "saved";
        [[maybe_unused]] const auto n = ::write(pipe[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string message;
    char buf[512];
    // Reads until the end of the pipe, which comes only because the parent has closed its own
    // write end; otherwise the loop would wait for ever.
    for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;) message.append(buf, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    // Waiting for the child collects it, so that it does not remain as a zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(message, "Model „" + old.string() +
                           "“ nelze uložit. Na disku není dost místa nebo byla překročena povolená velikost souboru.");
    EXPECT_EQ(Bytes(old), before);
    // The failed attempt must also clear away whatever it had begun to write.
    EXPECT_EQ(Listing(), "full.lumavek ");
}

TEST_F(SaveTest, AReadOnlyFolderLeavesTheOldFile)
{
    // Permission bits do not hold root back, so the save would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path old = OldModel("ro.lumavek");
    const std::string before = Bytes(old);
    // The folder can still be listed and entered, but no entry can be created, renamed or removed
    // in it.
    ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0);
    // The result is kept and the permissions are given back before the assertions, which may leave
    // the test early.
    const auto problem = Save(Path("ro.lumavek"), wing_);
    ::chmod(folder_.c_str(), 0755);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Message(), "Model „" + old.string() + "“ nelze uložit. Do složky „" + folder_.string() +
                                      "“ nemáte oprávnění zapisovat.");
    EXPECT_EQ(Bytes(old), before);
}

// A file the user may not write is named as such, not its folder, and is
// not replaced behind the permission's back.
TEST_F(SaveTest, AReadOnlyFileIsNamedAndKept)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
    const fs::path old = OldModel("ro-file.lumavek");
    const std::string before = Bytes(old);
    // The folder stays writable, and replacing a file by renaming needs rights to the folder only.
    // The refusal therefore has to come from looking at the file's own permission.
    ASSERT_EQ(::chmod(old.c_str(), 0444), 0);
    const auto problem = Save(Path("ro-file.lumavek"), wing_);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Message(), "Model „" + old.string() +
                                      "“ nelze uložit. Soubor je jen pro čtení: nemáte oprávnění do něj zapisovat.");
    EXPECT_EQ(Bytes(old), before);
}

// A model shared through its group stays in that group after a save; the
// saver's own group comes only where the system does not let him give it.
TEST_F(SaveTest, TheGroupIsKept)
{
    const fs::path old = OldModel("shared.lumavek");
    // Root may give any group; another user one of his own other groups.
    gid_t other = 0;
    if (::geteuid() == 0) {
        other = 54321;
    } else {
        gid_t groups[64];
        // Gives -1 on failure, for example with more than 64 groups; the loop then does not run
        // and the test is skipped. Zero in other means that no group was found.
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count && !other; ++i)
            if (groups[i] != ::getegid()) other = groups[i];
        if (!other) GTEST_SKIP() << "the user is in one group only";
    }
    // An owner of -1 leaves the owner as it is and changes the group alone.
    ASSERT_EQ(::chown(old.c_str(), static_cast<uid_t>(-1), other), 0);
    ASSERT_EQ(::chmod(old.c_str(), 0664), 0);
    ASSERT_FALSE(Save(Path("shared.lumavek"), wing_).has_value());
    struct stat st {};
    ASSERT_EQ(::stat(old.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, other);
    // The group's write permission must survive together with the group, or its other members
    // could no longer save the model.
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

TEST_F(SaveTest, AModelThatWouldNotReadBackIsNotWritten)
{
    const fs::path old = OldModel("bad.lumavek");
    const std::string before = Bytes(old);
    // A number in many notations, but the field does not accept the letter e. The model has to be
    // refused before the old file is touched.
    wing_.texts[0] = "1e3";
    const auto problem = Save(Path("bad.lumavek"), wing_);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Message(), "Model „" + old.string() +
                                      "“ nelze uložit. Text pole „L“ obsahuje znak „e“, který do pole napsat nelze.");
    EXPECT_EQ(Bytes(old), before);
}

}  // namespace

namespace {

// Whether someone has written into a model file since it was stamped is
// told by its bytes: another content under the old time stamp is a change,
// the old content under a new time stamp is none.
TEST_F(SaveTest, ChangesSinceTheStampAreToldByTheContent)
{
    const fs::path path = folder_ / "m.lumavek";
    const QString qpath = Path("m.lumavek");
    // A change made to a freshly saved file and the answer expected afterwards. The changes are
    // stored as functions because each must run after its own save.
    struct Row {
        const char* what;
        std::function<void()> change;
        FileChange expected;
    };
    // Rewrites the file through edit and, if asked, puts the old time back. The stream is a
    // temporary and is closed before the time is set; a later flush would stamp the file anew.
    const auto rewrite = [&](const std::function<std::string(std::string)>& edit, bool keepTime) {
        const auto time = fs::last_write_time(path);
        const std::string bytes = edit(Bytes(path));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        if (keepTime) fs::last_write_time(path, time);
    };
    // A regular file that cannot be read is still there and counts as Changed, while a folder or a
    // FIFO at the path counts as Gone, like a removed file.
    const std::vector<Row> rows = {
        {"nothing", [] {}, FileChange::Unchanged},
        {"touched only", [&] { fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1)); },
         FileChange::Unchanged},
        {"the same bytes written again", [&] { rewrite([](std::string b) { return b; }, false); },
         FileChange::Unchanged},
        {"one digit, the time stamp set back",
         [&] {
             // Six characters replace six, quotes included, so size and time both stay the same
             // and only the content can give the change away.
             rewrite([](std::string b) { return b.replace(b.find("\"1000\""), 6, "\"1001\""); }, true);
         },
         FileChange::Changed},
        {"longer, the time stamp set back", [&] { rewrite([](std::string b) { return b + " "; }, true); },
         FileChange::Changed},
        {"emptied", [&] { rewrite([](std::string) { return std::string(); }, false); }, FileChange::Changed},
        {"unreadable", [&] { fs::permissions(path, fs::perms::none); }, FileChange::Changed},
        {"removed", [&] { fs::remove(path); }, FileChange::Gone},
        {"a folder in its place", [&] { fs::remove(path), fs::create_directory(path); }, FileChange::Gone},
        {"a FIFO in its place", [&] { fs::remove(path), ::mkfifo(path.c_str(), 0600); }, FileChange::Gone},
    };
    for (const Row& row : rows) {
        std::error_code ignored;
        // The row before may have left a folder or a FIFO at the path, which Save would refuse to
        // replace.
        fs::remove_all(path, ignored);
        FileStamp written;
        ASSERT_FALSE(Save(qpath, wing_, &written).has_value()) << row.what;
        // The stamp of the save is that of the bytes in the file.
        const std::string bytes = Bytes(path);
        EXPECT_EQ(written.size, qint64(bytes.size())) << row.what;
        // Stamping the file from disk must agree with the stamp Save handed out; otherwise a model
        // just saved would seem changed by someone else.
        EXPECT_EQ(StampFile(qpath), std::optional<FileStamp>(written)) << row.what;
        row.change();
        // A process with the power to read anything sees no unreadable file.
        if (std::string(row.what) == "unreadable" && ::access(path.c_str(), R_OK) == 0) continue;
        EXPECT_EQ(ChangeSince(written, qpath), row.expected) << row.what;
        // Undoes the row that took away the permissions. Where the path no longer exists the error
        // is ignored.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

// Only a regular file of a model's size at most has a stamp; a FIFO is not
// waited on.
TEST_F(SaveTest, StampOfWhatIsNoModelFile)
{
    fs::create_directory(folder_ / "folder.lumavek");
    ASSERT_EQ(::mkfifo((folder_ / "fifo.lumavek").c_str(), 0600), 0);
    // One byte above the limit, while largest.lumavek below has exactly the limit: the bound
    // itself is still accepted.
    std::ofstream(folder_ / "large.lumavek", std::ios::binary) << std::string(kMaxFileSize + 1, ' ');
    for (const char* name : {"missing.lumavek", "folder.lumavek", "fifo.lumavek", "large.lumavek"})
        EXPECT_FALSE(StampFile(Path(name)).has_value()) << name;
    std::ofstream(folder_ / "largest.lumavek", std::ios::binary) << std::string(kMaxFileSize, ' ');
    const std::optional<FileStamp> largest = StampFile(Path("largest.lumavek"));
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->size, qint64(kMaxFileSize));
    // The digest has a fixed length of 32 bytes, whatever the size of the file.
    EXPECT_EQ(largest->digest.size(), 32);
}

}  // namespace
