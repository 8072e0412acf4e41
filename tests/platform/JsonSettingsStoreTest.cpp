/*
 * Drives the JSON settings store against real files in a temporary folder and checks both what it
 * returns and what it leaves on disk. Most tests prepare the file by hand or through one store and
 * then open another store on the same path, so a value read back must have come from the file.
 * Damaged input takes one of two routes: a writable store moves it aside and starts empty, a
 * read-only store ignores it and changes nothing, and either event is reported once. Other tests
 * cover batches, concurrent writers, permissions and the default path.
 */
#include "platform/JsonSettingsStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so no settings carry over from one to the next.
// The Brackwater folder does not exist at first; a test or a store's write has to create it.
class JsonSettingsStoreTest : public ::testing::Test {
protected:
    std::string path() const { return config / "Brackwater/TWGen.json"; }
    std::string folder() const { return config / "Brackwater"; }

    TempDir config;
};

// A settings file whose unknown member nests arrays that deep.
std::string NestedFile(int depth) {
    // The outer object is the first level and the arrays add depth - 1 more, so NestedFile(16) has
    // 15 brackets each way. The depth must be at least 1, since a negative count would become a
    // huge string length. RegistrySavePrompt is there to show whether the file as a whole was
    // accepted: 2 if it was, the caller's default if not.
    return R"({"": {"RegistrySavePrompt": 2}, "Other": )" + std::string(depth - 1, '[') +
           std::string(depth - 1, ']') + "}";
}

TEST_F(JsonSettingsStoreTest, KeepsIntegersAndTextsBySection) {
    {
        // The scope ends this store before the second one opens, so the values below cannot come
        // from its memory.
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 1);
        EXPECT_FALSE(fs::exists(path())) << "reading never creates the store";
        store.WriteInt("", "RegistrySavePrompt", 2);
        store.WriteInt("Main Relay", "Port1", -7);
        // The quotes have to be escaped in JSON and the degree sign is not ASCII, so this text
        // checks both on the way out and back.
        store.WriteString("WifiPassword", "username", "reef \"tank\" °");
        // A stored empty text is a value, not an absence: reading it later with the default "x"
        // must give "".
        store.WriteString("Portal", "key", "");
    }
    JsonSettingsStore store(path());
    EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 2);
    EXPECT_EQ(store.ReadInt("Main Relay", "Port1", 0), -7);
    EXPECT_EQ(store.ReadString("WifiPassword", "username", "x"), "reef \"tank\" °");
    EXPECT_EQ(store.ReadString("Portal", "key", "x"), "");
    EXPECT_EQ(store.ReadInt("Main Relay", "Port2", 42), 42);
    EXPECT_EQ(store.ReadString("Missing", "value", "fallback"), "fallback");
    EXPECT_EQ(store.Location(), path());
}

TEST_F(JsonSettingsStoreTest, ValueOfTheOtherKindOrOutOfRangeReadsAsAbsent) {
    // The numbers sit on both sides of the 32-bit limits. Cut to 32 bits, 4294967296 would read as
    // 0 and -2147483649 as 2147483647, so a store that narrowed without checking would return
    // those instead of the default 9. Features is a number where a section is expected.
    WriteFile(path(), R"({"": {"text": "5", "big": 4294967296, "negative": -2147483649,
        "real": 1.5, "flag": true, "max": 2147483647, "min": -2147483648},
        "Features": 3, "Other": {"kept": [1, 2]}})");
    JsonSettingsStore store(path());
    EXPECT_EQ(store.ReadInt("", "text", 9), 9);
    EXPECT_EQ(store.ReadInt("", "big", 9), 9);
    EXPECT_EQ(store.ReadInt("", "negative", 9), 9);
    EXPECT_EQ(store.ReadInt("", "real", 9), 9);
    EXPECT_EQ(store.ReadInt("", "flag", 9), 9);
    EXPECT_EQ(store.ReadInt("", "max", 9), 2147483647);
    EXPECT_EQ(store.ReadInt("", "min", 9), -2147483648);
    EXPECT_EQ(store.ReadString("", "max", "s"), "s");
    EXPECT_EQ(store.ReadInt("Features", "COLORS_PDE", 9), 9);

    // The write has to replace the number 3 with a section, and still carry over the array under
    // Other, which the store has no way to read as a value.
    store.WriteInt("Features", "COLORS_PDE", 1);
    const std::string text = ReadFile(path());
    EXPECT_NE(text.find("\"kept\""), std::string::npos) << "unknown members are kept";
    EXPECT_EQ(JsonSettingsStore(path()).ReadInt("Features", "COLORS_PDE", 0), 1);
}

TEST_F(JsonSettingsStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Three ways to be unreadable: an object cut off before its end, valid JSON whose top level is
    // an array, and bytes that are not JSON at all.
    for (const char* bad : {"{\"\": {\"RegistrySavePrompt\": 2", "[1, 2, 3]", "\x01\x02garbage"}) {
        WriteFile(path(), bad);
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 1);
        const auto kept = store.TakeSetAsidePath();
        ASSERT_TRUE(kept.has_value());
        EXPECT_TRUE(kept->starts_with(path() + ".corrupt-"));
        EXPECT_EQ(ReadFile(*kept), bad) << "never deleted";
        EXPECT_FALSE(store.TakeSetAsidePath().has_value()) << "told once";

        ScriptedPrompter prompter;
        // The same bad content is put back at once, so the second store sets it aside within
        // moments of the first and both names may carry the same time.
        WriteFile(path(), bad);
        JsonSettingsStore again(path());
        ReportSetAsideStore(again, prompter);
        // The first call has already taken the path, so this one must add no message.
        ReportSetAsideStore(again, prompter);
        ASSERT_EQ(prompter.messages().size(), 1u);
        EXPECT_NE(prompter.messages()[0].find(path() + ".corrupt-"), std::string::npos);
        // One file comes from store and one from again. Both are removed after counting, so the
        // next bad input starts from none.
        int keptFiles = 0;
        for (const auto& entry : fs::directory_iterator(config / "Brackwater")) {
            if (entry.path().string().find(".corrupt-") != std::string::npos) {
                ++keptFiles;
                fs::remove(entry.path());
            }
        }
        EXPECT_EQ(keptFiles, 2) << "a second file kept in the same second replaces none";
    }
}

TEST_F(JsonSettingsStoreTest, ReadOnlyStoreNeverCreatesMovesOrChangesTheFile) {
    {
        JsonSettingsStore missing(path(), JsonSettingsStore::Access::ReadOnly);
        EXPECT_FALSE(missing.WriteInt("", "LaunchArduino", 0));
        EXPECT_FALSE(missing.WriteString("Portal", "username", "reefer"));
        {
            // The batch needs a name: an unnamed one would end at once, before the write. Its end
            // is also a moment when a file could be created, so it lies before the check that not
            // even the folder exists.
            const SettingsBatch batch(missing);
            EXPECT_FALSE(missing.WriteInt("Main Relay", "Port1", 3));
        }
        EXPECT_FALSE(missing.ClearAll());
        // The refused writes must not linger in memory either: the answer is the default 7, not
        // the 3 offered inside the batch.
        EXPECT_EQ(missing.ReadInt("Main Relay", "Port1", 7), 7);
        EXPECT_FALSE(missing.TakeIgnoredUnreadable()) << "a missing file is no fault";
    }
    EXPECT_FALSE(fs::exists(folder())) << "not even the folder is created";

    // Kept outside the settings folder, because that folder is removed after each case while this
    // link target has to last.
    WriteFile(config / "elsewhere.json", "not json");
    // The lambdas run only when their case does, after the folder has been created. The device and
    // the fifo are there because /dev/zero never ends and opening a fifo for reading normally
    // waits for a writer: a store that simply opened and read the path would hang instead of
    // reporting a fault.
    const struct {
        const char* name;
        std::function<void()> make;
        bool readable;
    } kCases[] = {
        {"readable", [&] { WriteFile(path(), R"({"": {"LaunchArduino": 0}})"); }, true},
        {"empty", [&] { WriteFile(path(), ""); }, false},
        {"unparsable", [&] { WriteFile(path(), "{\"\": {"); }, false},
        {"not an object", [&] { WriteFile(path(), "[1]"); }, false},
        {"too deep", [&] { WriteFile(path(), NestedFile(100'000)); }, false},
        {"link to a bad file", [&] { fs::create_symlink(config / "elsewhere.json", path()); },
         false},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path()); }, false},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0); }, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder());
        c.make();
        // Taken after the case has made its file and compared once the store is destroyed, so
        // changes made by the destructor count as well.
        const auto before = FolderContents(folder());
        {
            JsonSettingsStore store(path(), JsonSettingsStore::Access::ReadOnly);
            // Only the readable case stores 0; the default 1 shows that nothing was taken from the
            // others.
            EXPECT_EQ(store.ReadInt("", "LaunchArduino", 1), c.readable ? 0 : 1);
            EXPECT_EQ(store.TakeIgnoredUnreadable(), !c.readable);
            EXPECT_FALSE(store.TakeIgnoredUnreadable()) << "told once";
            EXPECT_FALSE(store.TakeSetAsidePath().has_value());
            EXPECT_FALSE(store.WriteInt("", "LaunchArduino", 2));
            EXPECT_FALSE(store.ClearAll());
        }
        EXPECT_EQ(FolderContents(folder()), before);
        // Removes a link itself and not its target, so elsewhere.json is left alone.
        fs::remove_all(folder());
    }
}

TEST_F(JsonSettingsStoreTest, UnreadableStoreIsReportedOnceAsIgnoredForThisRun) {
    // An empty file exists but is no JSON document, so it counts as unreadable, unlike a missing
    // file.
    WriteFile(path(), "");
    JsonSettingsStore store(path(), JsonSettingsStore::Access::ReadOnly);
    ScriptedPrompter prompter;
    ReportSetAsideStore(store, prompter);
    ReportSetAsideStore(store, prompter);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"The settings file " + path() +
                                       " cannot be read; it is ignored for this run."});
}

TEST_F(JsonSettingsStoreTest, TooDeepOrTooLargeFileIsSetAsideAndNeverRewritten) {
    // Sixteen is the deepest nesting that must still be read; 17 below is the first that must be
    // refused.
    const std::string deepest = NestedFile(16);
    WriteFile(path(), deepest);
    {
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 2) << "sixteen levels are read";
        // The file is written out again with its deep member, so the accepted depth has to hold
        // for writing as well as for reading.
        EXPECT_TRUE(store.WriteInt("", "LaunchArduino", 0));
        EXPECT_FALSE(store.TakeSetAsidePath().has_value());
    }

    std::string large = R"({"": {"RegistrySavePrompt": 2}, "Other": ")";
    // The text alone fills 4 MiB, and the members around it push the file just past that. It is
    // valid and shallow, so its size is the only reason to refuse it.
    large += std::string(4 * 1024 * 1024, 'x') + "\"}";
    // At 100'000 levels a parser that calls itself for each level can run out of stack, so the
    // depth has to be limited while parsing, not checked afterwards.
    for (const std::string& bad : {NestedFile(17), NestedFile(100'000), large}) {
        WriteFile(path(), bad);
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 1);
        const auto kept = store.TakeSetAsidePath();
        ASSERT_TRUE(kept.has_value());
        // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
        EXPECT_TRUE(ReadFile(*kept) == bad) << "kept byte for byte";
        EXPECT_TRUE(store.WriteInt("", "LaunchArduino", 0));
        // A store with one value takes some tens of bytes, while 100'000 levels or 4 MiB carried
        // over would lie far above 200.
        EXPECT_LT(fs::file_size(path()), 200u) << "a fresh store, not the old one rewritten";
        fs::remove(*kept);
    }
}

TEST_F(JsonSettingsStoreTest, ManyMembersInOneSectionAreReadAndKept) {
    std::string text = R"({"Stress": {)";
    // Builds v0 to v19999, each holding its own number, with a comma before all but the first.
    for (int i = 0; i < 20'000; ++i) {
        text += (i ? ", \"v" : "\"v") + std::to_string(i) + "\": " + std::to_string(i);
    }
    // The second v7 comes after the first, which holds 7, so reading -7 settles which of the two
    // counts.
    text += R"(, "v7": -7}})";
    WriteFile(path(), text);
    JsonSettingsStore store(path());
    EXPECT_EQ(store.ReadInt("Stress", "v19999", 0), 19999);
    EXPECT_EQ(store.ReadInt("Stress", "v7", 0), -7) << "of a repeated name the last counts";
    // Rewrites the whole large section; the reader below then finds both its oldest member and the
    // new one in the file.
    ASSERT_TRUE(store.WriteInt("Stress", "v20000", 1));
    JsonSettingsStore reader(path());
    EXPECT_EQ(reader.ReadInt("Stress", "v0", -1), 0);
    EXPECT_EQ(reader.ReadInt("Stress", "v20000", 0), 1);
}

TEST_F(JsonSettingsStoreTest, StaleTemporaryFilesOfTheStoreAreRemovedAtTheNextWrite) {
    // Two minutes is old enough for a temporary file to count as left behind; a newer one may
    // belong to a writer that is still at work.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const char* kStale[] = {"TWGen.json.AbC123", "TWGen.json.000000"};
    // Each name misses the rule in its own way. Fresh1 has the six characters but keeps its new
    // time, notes has five characters and AbC1234 has seven, the corrupt file is a copy kept for
    // the user, and Other.json belongs to another file.
    const char* kKept[] = {"TWGen.json.Fresh1", "TWGen.json.corrupt-20120329-013400",
                           "TWGen.json.notes", "TWGen.json.AbC1234", "Other.json.AbC123"};
    for (const char* name : kStale) {
        WriteFile(folder() + "/" + name, "{");
        // Set after the file is written, because writing would renew the time.
        fs::last_write_time(folder() + "/" + name, old);
    }
    for (const char* name : kKept) {
        WriteFile(folder() + "/" + name, "{");
        if (std::string_view(name) != "TWGen.json.Fresh1") {
            fs::last_write_time(folder() + "/" + name, old);
        }
    }
    JsonSettingsStore store(path());
    ASSERT_TRUE(store.WriteInt("", "LaunchArduino", 0));
    for (const char* name : kStale) {
        EXPECT_FALSE(fs::exists(folder() + "/" + name)) << name;
    }
    for (const char* name : kKept) {
        EXPECT_TRUE(fs::exists(folder() + "/" + name)) << name << ": not a stale temporary file";
    }
}

TEST_F(JsonSettingsStoreTest, WideSettingsFolderIsNarrowedAtTheNextWrite) {
    fs::create_directories(folder());
    // Set explicitly, because the mode of a created folder depends on the umask of whoever runs
    // the test.
    fs::permissions(folder(), fs::perms(0755));
    JsonSettingsStore store(path());
    // Opening the store must leave the mode alone; the write that follows is what narrows it.
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms(0755)) << "reading changes nothing";
    ASSERT_TRUE(store.WriteInt("", "LaunchArduino", 0));
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms(0700));
}

TEST_F(JsonSettingsStoreTest, FileAndFolderArePrivate) {
    // Neither folder nor file exists yet, so both modes checked below are those the store gives
    // when it creates them.
    JsonSettingsStore store(path());
    store.WriteString("WifiPassword", "username", "reef");
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    // The mask drops the file type, which st_mode holds alongside the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((config / "Brackwater").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Besides the settings file only its lock may stay behind; a leftover temporary file would
    // fail here.
    for (const auto& entry : fs::directory_iterator(config / "Brackwater")) {
        EXPECT_TRUE(entry.path() == path() || entry.path() == path() + ".lock")
            << "no temporary file left: " << entry.path();
    }
}

TEST_F(JsonSettingsStoreTest, ClearAllRemovesEverything) {
    JsonSettingsStore store(path());
    store.WriteInt("", "LaunchArduino", 0);
    EXPECT_TRUE(store.ClearAll());
    EXPECT_FALSE(fs::exists(path()));
    // Asked of the same store, so its memory has to be cleared along with the file.
    EXPECT_EQ(store.ReadInt("", "LaunchArduino", 1), 1);
    // With no file left to remove, clearing still counts as a success.
    EXPECT_TRUE(store.ClearAll());
}

TEST_F(JsonSettingsStoreTest, WritesOfAnotherInstanceAreNotLost) {
    // Both stores open before anything is written, so each starts out knowing no values. If a
    // store saved just what it had in memory, the second write would drop Port1 and the third
    // would drop Port2.
    JsonSettingsStore first(path());
    JsonSettingsStore second(path());
    first.WriteInt("Main Relay", "Port1", 1);
    second.WriteInt("Main Relay", "Port2", 2);
    first.WriteInt("Main Relay", "Port3", 3);
    JsonSettingsStore reader(path());
    EXPECT_EQ(reader.ReadInt("Main Relay", "Port1", 0), 1);
    EXPECT_EQ(reader.ReadInt("Main Relay", "Port2", 0), 2);
    EXPECT_EQ(reader.ReadInt("Main Relay", "Port3", 0), 3);
}

TEST_F(JsonSettingsStoreTest, BatchReachesTheFileOnceAtItsEnd) {
    JsonSettingsStore store(path());
    JsonSettingsStore other(path());
    {
        const SettingsBatch batch(store);
        store.WriteInt("Main Relay", "Port1", 5);
        {
            // The inner batch ends first, and its end must not write: only the end of the
            // outermost one does.
            const SettingsBatch inner(store);
            store.WriteString("Main Relay", "Name", "sump");
        }
        // Has to come before the other store's write, which creates the file itself.
        EXPECT_FALSE(fs::exists(path())) << "nothing written before the batch ends";
        EXPECT_EQ(store.ReadInt("Main Relay", "Port1", 0), 5) << "the batch reads its own writes";
        // Reaches the file while the batch is open, so the batch must add its values to what the
        // file holds at its end, not to what it held at its start.
        other.WriteInt("Features", "wifi", 1);
    }
    JsonSettingsStore reader(path());
    EXPECT_EQ(reader.ReadInt("Main Relay", "Port1", 0), 5);
    EXPECT_EQ(reader.ReadString("Main Relay", "Name", ""), "sump");
    EXPECT_EQ(reader.ReadInt("Features", "wifi", 0), 1) << "the other instance's write is kept";
}

TEST_F(JsonSettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kValuesEach = 500;
    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = ::fork();
        ASSERT_GE(children[writer], 0);
        // The child opens its own store and leaves through _exit. Returning from the test instead
        // would run the fixture's cleanup and could delete the folder under the other writer.
        if (children[writer] == 0) {
            JsonSettingsStore store(path());
            for (int i = 0; i < kValuesEach; ++i) {
                const std::string name = "v" + std::to_string(writer) + "_" + std::to_string(i);
                // Writer 0 stores 0 to 499 and writer 1 stores 500 to 999, so a value under the
                // wrong name shows up too.
                if (!store.WriteInt("Stress", name, writer * kValuesEach + i)) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
    }
    // Both children must have ended before the file is read, or values still on their way would
    // look lost.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    JsonSettingsStore store(path());
    int found = 0;
    for (int writer = 0; writer < 2; ++writer) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = "v" + std::to_string(writer) + "_" + std::to_string(i);
            // Adds 1 for each match. A missing name reads as -1, which no writer stores, so the
            // full count is 1000.
            found += store.ReadInt("Stress", name, -1) == writer * kValuesEach + i;
        }
    }
    EXPECT_EQ(found, 2 * kValuesEach);
}

TEST(JsonSettingsStorePath, FollowsXdgConfigHome) {
    // Copied into a string because setenv may invalidate the pointer getenv returned. The variable
    // must be set when the test starts, as a string cannot be built from null; the same goes for
    // HOME.
    const std::string old = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(), "/tmp/xdg/Brackwater/TWGen.json");
    // A relative folder is passed over as if the variable were unset, and the path falls back to
    // .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(),
              std::string(std::getenv("HOME")) + "/.config/Brackwater/TWGen.json");
    const std::string oldHome = std::getenv("HOME");
    // With this variable gone and HOME relative, the home folder has to come from the account
    // database.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "relative", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(),
              std::string(::getpwuid(::getuid())->pw_dir) + "/.config/Brackwater/TWGen.json")
        << "never a folder under the working folder";
    // The environment belongs to the whole process, so both variables are put back for the tests
    // that run later.
    setenv("HOME", oldHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", old.c_str(), 1);
}

}  // namespace
