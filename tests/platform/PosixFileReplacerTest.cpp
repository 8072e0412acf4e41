// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixFileReplacer.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "shell/ReplaceFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The folders made and synced while a recording lives, in the order of the
// system calls: this test program's own mkdir and fsync (below) note each
// folder made and each folder fsynced, and pass the calls on to the C
// library. A recording can refuse every folder's fsync, as some network file
// systems do.
class FolderCalls {
public:
    // One recording may live at a time: the newest takes over active_, and the end of either sets
    // it back to null.
    explicit FolderCalls(bool refuseSyncs = false) : refuseSyncs_(refuseSyncs) {
        std::lock_guard lock(mutex_);
        active_ = this;
    }
    // Taking the lock means a mkdir or fsync on another thread has either finished its note or
    // finds no recording; calls_ is destroyed only after that.
    ~FolderCalls() {
        std::lock_guard lock(mutex_);
        active_ = nullptr;
    }
    // active_ points to this very object, so a copy would never receive a call, and its end would
    // stop the recording of the first.
    FolderCalls(const FolderCalls&) = delete;
    FolderCalls& operator=(const FolderCalls&) = delete;

    // "made P" and "synced P", P the path given to mkdir or the fsynced folder's.
    const std::vector<std::string>& calls() const { return calls_; }

    // Called by the mkdir below after a success. Without a recording it does nothing, so folders
    // made while a test sets itself up are not noted.
    static void Made(const char* path) {
        std::lock_guard lock(mutex_);
        if (active_) {
            active_->calls_.push_back(std::string("made ") + path);
        }
    }

    // Whether the folder's fsync is refused.
    static bool Synced(const std::string& folder) {
        std::lock_guard lock(mutex_);
        if (!active_) {
            return false;
        }
        // The sync is noted before it is refused, so a recording that refuses syncs shows the same
        // calls as one that lets them through.
        active_->calls_.push_back("synced " + folder);
        return active_->refuseSyncs_;
    }

private:
    static inline std::mutex mutex_;
    // Null while no recording lives. It is static because mkdir and fsync have fixed C signatures
    // and cannot be handed an object.
    static inline FolderCalls* active_ = nullptr;
    bool refuseSyncs_;
    std::vector<std::string> calls_;
};

// Finds the C library's own version of a function that this program defines too. RTLD_NEXT starts
// the search after the object this code is in; a plain lookup would return the function below,
// which would then call itself without end. Call is the plain function type, such as int(int).
template <typename Call>
Call* LibraryCall(const char* name) {
    return reinterpret_cast<Call*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// A definition in the program itself is found before the C library's, so calls made through the
// dynamic linker land here. The real call is made first, and only a success is noted: a folder
// that is already there leaves no "made" entry.
extern "C" int mkdir(const char* path, mode_t mode) {
    // Looked up once, at the first call; the initialisation of a local static is thread-safe.
    static auto* const library = LibraryCall<int(const char*, mode_t)>("mkdir");
    const int made = library(path, mode);
    // After a failure nothing else runs before the return, so the caller still finds the library's
    // errno.
    if (made == 0) {
        FolderCalls::Made(path);
    }
    return made;
}

// Notes the fsync of a folder and, when the recording refuses it, fails without reaching the C
// library. An fsync of anything but a folder goes straight to the library.
extern "C" int fsync(int fd) {
    static auto* const library = LibraryCall<int(int)>("fsync");
    struct stat status {};
    // A bad descriptor fails here and falls through to the library's fsync, which reports it in
    // the usual way.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        std::error_code error;
        // fsync gets a number, not a path. The link /proc/self/fd/N gives the absolute path of the
        // open folder with every symbolic link resolved, however the folder was opened.
        const fs::path folder = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        if (FolderCalls::Synced(folder.string())) {
            // fsync gives EINVAL for a descriptor that does not support syncing, so the code under
            // test sees an error it could meet in real use.
            errno = EINVAL;
            return -1;
        }
    }
    return library(fd);
}

namespace {

// Files replaced on the real file system, in a fresh folder.
class PosixFileReplacerTest : public ::testing::Test {
protected:
    Result<void, ReplaceFailure> Replace(const std::string& path, std::string_view bytes,
                                         FileAccess access = FileAccess::Kept) {
        return ReplaceFile(files, path, bytes, access);
    }

    // The names in a folder, hidden ones included.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory_iterator gives names in no set order. Sorting lets tests compare whole lists
        // and pick a name by its index; capitals come before small letters.
        std::sort(names.begin(), names.end());
        return names;
    }

    PosixFileReplacer files;
    TempDir root;
};

TEST_F(PosixFileReplacerTest, ReplacedFileKeepsItsModeAndAPrivateOneIsTheUsersAlone) {
    // What a new file gets under this process's umask.
    { std::ofstream reference(root / "reference"); }
    // The stream asks for mode 0666 and the umask takes its bits away: with a umask of 022 this is
    // 0644. Measuring it keeps the expected mode right under other umasks.
    const fs::perms usual = fs::status(root / "reference").permissions();
    const struct {
        const char* name;
        std::optional<fs::perms> before;  // none: a new file
        FileAccess access;
        fs::perms after;
    } kCases[] = {
        {"new", std::nullopt, FileAccess::Kept, usual},
        {"new private", std::nullopt, FileAccess::Private, fs::perms(0600)},
        {"narrow", fs::perms(0600), FileAccess::Kept, fs::perms(0600)},
        {"group", fs::perms(0640), FileAccess::Kept, fs::perms(0640)},
        {"usual", fs::perms(0644), FileAccess::Kept, fs::perms(0644)},
        {"group writes", fs::perms(0664), FileAccess::Kept, fs::perms(0664)},
        {"all write", fs::perms(0666), FileAccess::Kept, fs::perms(0666)},
        {"made private", fs::perms(0644), FileAccess::Private, fs::perms(0600)},
    };
    // Each case gets a folder of its own, so the list of names at the end can show that no
    // temporary was left beside the file.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = root / c.name;
        const std::string path = folder + "/TW_032912_0134.ino";
        fs::create_directories(folder);
        if (c.before) {
            WriteFile(path, "old");
            // This sets the mode exactly, whatever the umask. Under a umask of 022, a replacement
            // that was merely created with mode 0664 would end up as 0644, which the "group
            // writes" case would catch.
            fs::permissions(path, *c.before);
        }
        ASSERT_TRUE(Replace(path, "new", c.access).ok());
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(fs::status(path).permissions(), c.after);
        EXPECT_EQ(Names(folder), std::vector<std::string>{"TW_032912_0134.ino"});
    }
}

TEST_F(PosixFileReplacerTest, LinkedFileIsReplacedThroughItsLinks) {
    const std::string real = root / "elsewhere/Tidewarden_Features.h";
    WriteFile(real, "old");
    const std::string folder = root / "libraries/Tidewarden_Features";
    fs::create_directories(folder);
    // A relative link to a link to the file.
    fs::create_symlink(real, root / "elsewhere/middle.h");
    // A relative target is resolved from the folder that holds the link: two levels up from
    // libraries/Tidewarden_Features is the root, and from there elsewhere/middle.h.
    fs::create_symlink("../../elsewhere/middle.h", folder + "/Tidewarden_Features.h");
    ASSERT_TRUE(Replace(folder + "/Tidewarden_Features.h", "new").ok());
    EXPECT_TRUE(fs::is_symlink(folder + "/Tidewarden_Features.h")) << "the link is kept";
    EXPECT_TRUE(fs::is_symlink(root / "elsewhere/middle.h"));
    EXPECT_EQ(ReadFile(real), "new");
    // The two names already there are all that is left, so no temporary stays in the folder of the
    // real file.
    EXPECT_EQ(Names(root / "elsewhere"),
              (std::vector<std::string>{"Tidewarden_Features.h", "middle.h"}));

    // A link to a file not there yet makes the file where the link points.
    fs::create_symlink(root / "elsewhere/new.h", root / "libraries/dangling.h");
    ASSERT_TRUE(Replace(root / "libraries/dangling.h", "made").ok());
    EXPECT_TRUE(fs::is_symlink(root / "libraries/dangling.h"));
    EXPECT_EQ(ReadFile(root / "elsewhere/new.h"), "made");
}

// Each step on a real folder: the old file stays whole until the rename, the
// folder is synced after it, and a file dropped before its rename is removed.
TEST_F(PosixFileReplacerTest, StepsLeaveTheOldFileWholeUntilTheRename) {
    const std::string path = root / "TWGen.json";
    WriteFile(path, "old");
    // Begin is given the path that FollowLinks worked out, so the steps act on the file itself and
    // not on a link to it.
    auto begun = files.Begin(FollowLinks(path).value(), FileAccess::Private);
    ASSERT_TRUE(begun.ok());
    ReplacementFile& file = **begun;
    const std::vector<std::string> names = Names(root.path());
    // The old file and its temporary. The test counts on the old file's name sorting first, which
    // makes names[1] the temporary.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(IsReplacementTemporary(names[1], "TWGen.json")) << names[1];
    // The mode is already narrow before the first byte is written, so private contents are at no
    // time open to other users.
    EXPECT_EQ(fs::status(root / names[1]).permissions(), fs::perms(0600));
    EXPECT_TRUE(file.Write("new").ok());
    EXPECT_TRUE(file.Sync().ok());
    // Written and synced, the new bytes are still in the temporary alone; the name leads to the
    // old file until Rename.
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(file.Rename().ok());
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_TRUE(file.SyncFolder().ok());
    // Assigning lets go of the first replacement, so the reference taken from it above must not be
    // used from here on.
    begun = files.Begin(FollowLinks(path).value(), FileAccess::Kept);
    ASSERT_TRUE(begun.ok());
    EXPECT_TRUE((*begun)->Write("dropped").ok());
    // This destroys the replacement before any Rename: its temporary must go, and the file must
    // keep the "new" of the first round.
    begun->reset();
    EXPECT_EQ(Names(root.path()), std::vector<std::string>{"TWGen.json"});
    EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(PosixFileReplacerTest, FileTheUserMayNotWriteIsRefusedAndAnythingElsePasses) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    WriteFile(root / "writable.h", "old");
    WriteFile(root / "read-only.h", "old");
    fs::permissions(root / "read-only.h", fs::perms(0444));
    fs::create_symlink("read-only.h", root / "link.h");
    fs::create_directory(root / "folder.h");
    const struct {
        const char* name;
        // Whether the user lacks the right to write the file. link.h is refused because its target
        // is read-only. A missing file has nothing to protect, and a folder passes here too;
        // replacing one fails later, as "folder in the way" shows in the failure test.
        bool refused;
    } kCases[] = {
        {"writable.h", false}, {"read-only.h", true}, {"link.h", true},
        {"missing.h", false},  {"folder.h", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto allowed = files.MayReplace(FollowLinks(root / c.name).value());
        ASSERT_EQ(allowed.ok(), !c.refused);
        if (c.refused) {
            EXPECT_TRUE(allowed.reason() == std::errc::permission_denied)
                << allowed.reason().message();
        }
    }
}

// Lets a test write no file larger than the limit: a longer write fails with
// EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Set before the limit is lowered: the default action of SIGXFSZ would end the test
        // program at the first write past the limit.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered. An ordinary user may raise it again up to the hard
        // limit, which the destructor needs.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order, so there is no moment when the low limit holds and the signal can
    // end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would lift the limit at its own end, while the first object still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

// Each level made is followed by the fsync of its parent, before the next
// level is made; nothing there is changed where a level cannot be made.
TEST_F(PosixFileReplacerTest, EachNewFolderLevelIsSyncedIntoItsParent) {
    // Makes a setup step that creates the given folders. The step holds its own copy of the list
    // because it runs long after this call has returned; an empty list leaves the case's folder
    // empty.
    const auto folders = [](std::vector<std::string> paths) {
        return [paths](const std::string& in) {
            for (const std::string& path : paths) {
                fs::create_directories(in + "/" + path);
            }
        };
    };
    const auto fileAt = [](const char* path) {
        // Only the pointer is kept, so the path must outlive the table; the cases pass string
        // literals.
        return [path](const std::string& in) { WriteFile(in + "/" + path, "a file"); };
    };
    const struct {
        const char* name;
        std::function<void(const std::string& in)> there;
        const char* folder;
        FolderLevels levels;
        // None where MakeFolder must succeed.
        std::optional<std::errc> error;
        // "made P" or "synced P", P under the case's folder ("" for itself).
        std::vector<std::string> calls;
        bool refuseSyncs = false;
    } kCases[] = {
        {"three new levels",
         folders({}),
         "a/b/c",
         FolderLevels::Missing,
         std::nullopt,
         {"made a", "synced ", "made a/b", "synced a", "made a/b/c", "synced a/b"}},
        {"first level there",
         folders({"a"}),
         "a/b/c",
         FolderLevels::Missing,
         std::nullopt,
         {"made a/b", "synced a", "made a/b/c", "synced a/b"}},
        {"ending slashes",
         folders({}),
         "a/b//",
         FolderLevels::Missing,
         std::nullopt,
         {"made a", "synced ", "made a/b", "synced a"}},
        {"last level alone",
         folders({"a/b"}),
         "a/b/c",
         FolderLevels::Last,
         std::nullopt,
         {"made a/b/c", "synced a/b"}},
        {"syncs refused",
         folders({}),
         "a/b",
         FolderLevels::Missing,
         std::nullopt,
         {"made a", "synced ", "made a/b", "synced a"},
         true},
        {"folder there", folders({"a/b/c"}), "a/b/c", FolderLevels::Missing, std::nullopt, {}},
        {"link to a folder there",
         [](const std::string& in) {
             fs::create_directory(in + "/real");
             // The target is relative, so "a" leads to "real" beside it. A link to a folder counts
             // as the folder being there: nothing is made and nothing synced.
             fs::create_directory_symlink("real", in + "/a");
         },
         "a",
         FolderLevels::Last,
         std::nullopt,
         {}},
        {"last level without its parent",
         folders({}),
         "a/b/c",
         FolderLevels::Last,
         std::errc::no_such_file_or_directory,
         {}},
        {"file above",
         fileAt("a/b"),
         "a/b/c",
         FolderLevels::Missing,
         std::errc::not_a_directory,
         {}},
        {"file at the folder",
         fileAt("a/b/c"),
         "a/b/c",
         FolderLevels::Missing,
         std::errc::file_exists,
         {}},
        {"file at the last level",
         fileAt("a"),
         "a",
         FolderLevels::Last,
         std::errc::file_exists,
         {}},
    };
    // mkdir is noted with the path it was given, fsync with the resolved path from /proc.
    // Resolving the root first makes both start alike even where the temporary folder is reached
    // through a link.
    const std::string top = fs::canonical(root.path()).string();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string in = top + "/" + c.name;
        fs::create_directory(in);
        c.there(in);
        // Taken after the setup, to show in the failing cases that nothing was added or changed.
        const auto before = FolderTree(in);
        std::vector<std::string> expected;
        for (const std::string& call : c.calls) {
            // Splits at the first space and puts the case's folder in between: "synced a/b"
            // becomes "synced ", the folder and "/a/b". For "synced " the path is empty and the
            // folder stands alone, with no slash after it.
            const std::size_t space = call.find(' ');
            const std::string path = call.substr(space + 1);
            expected.push_back(call.substr(0, space + 1) + in + (path.empty() ? "" : "/" + path));
        }
        // Starts only now, so the folders made by the setup are not among the calls, and ends with
        // this turn of the loop.
        FolderCalls recorded(c.refuseSyncs);
        const auto made = files.MakeFolder(in + "/" + c.folder, c.levels);
        // Compared in the failing cases too: their lists are empty, so a refused MakeFolder may
        // not have made even an upper level.
        EXPECT_EQ(recorded.calls(), expected);
        if (c.error) {
            ASSERT_FALSE(made.ok());
            EXPECT_TRUE(made.reason() == *c.error) << made.reason().message();
            EXPECT_EQ(FolderTree(in), before);
        } else {
            EXPECT_TRUE(made.ok()) << made.reason().message();
            EXPECT_TRUE(fs::is_directory(in + "/" + c.folder));
        }
    }
}

// Each case makes ReplaceFile fail at one step and checks three things: the step reported, the
// error, and that the folder's tree is the same as before, which rules out both a changed file and
// a leftover temporary.
TEST_F(PosixFileReplacerTest, FailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
    using Step = ReplaceFailure::Step;
    const struct {
        const char* name;
        const char* target;  // in the case's folder
        std::function<void(const std::string& folder)> make;
        Step step;
        std::errc error;
    } kCases[] = {
        {"link loop", "loop.h",
         [](const std::string& folder) { fs::create_symlink("loop.h", folder + "/loop.h"); },
         Step::Create, std::errc::too_many_symbolic_link_levels},
        {"no folder", "missing/file.h", [](const std::string&) {}, Step::Create,
         std::errc::no_such_file_or_directory},
        {"write refused", "file.h", [](const std::string&) {}, Step::Write,
         std::errc::file_too_large},
        {"folder in the way", "file.h",
         [](const std::string& folder) {
             // A folder takes the file's name. The new contents can still be written beside it,
             // and only the rename of a file onto a folder fails, so the error belongs to the
             // Finish step.
             fs::remove(folder + "/file.h");
             fs::create_directories(folder + "/file.h/inside");
         },
         Step::Finish, std::errc::is_a_directory},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = root / c.name;
        // Written even where the target is another name, so that the tree has an old file that
        // must come through unchanged.
        WriteFile(folder + "/file.h", "old");
        c.make(folder);
        const auto before = FolderTree(folder);
        std::optional<FileSizeLimit> limit;
        // The limit binds the whole process, so only the case that needs it sets it. The 4096
        // bytes written below go past 1024 and fail with EFBIG.
        if (c.step == Step::Write) {
            limit.emplace(1024);
        }
        const auto replaced = Replace(folder + "/" + c.target, std::string(4096, 'n'));
        // Lifted before the checks, since a failed one prints a message, and the test's output may
        // itself go to a file.
        limit.reset();
        ASSERT_FALSE(replaced.ok());
        EXPECT_EQ(replaced.reason().step, c.step);
        EXPECT_TRUE(replaced.reason().error == c.error) << replaced.reason().error.message();
        EXPECT_EQ(FolderTree(folder), before);
    }
}

}  // namespace
