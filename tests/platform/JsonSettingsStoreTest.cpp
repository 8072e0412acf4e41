// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JsonSettingsStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the settings store against real files in a temporary folder, from plain reads and writes to
// damaged files, links, batches and writers in several processes. A test prepares the file, drives
// one store through its calls, and then checks both what it returns and what lies on disk. Results
// are often read through a second store on the same path, so that they come from the file and not
// from the memory of the writer. Folder snapshots taken before and after a step show what was
// created, moved or left alone.
class JsonSettingsStoreTest : public ::testing::Test {
protected:
    std::string path() const { return config / "Brackwater/TWGen.json"; }
    std::string folder() const { return config / "Brackwater"; }
    // A folder of the user's own that the store's file may be linked into.
    std::string dotfiles() const { return config / "dotfiles"; }

    // googletest builds a new fixture for each test, so no test sees the files of another. Every
    // path above is derived from this folder.
    TempDir config;
};

// The names of every entry of a folder tree.
std::set<std::string> Names(const std::map<std::string, std::string>& tree) {
    std::set<std::string> names;
    for (const auto& entry : tree) {
        names.insert(entry.first);
    }
    return names;
}

// The symbolic links of a folder tree, with where they point.
std::map<std::string, std::string> Links(const std::map<std::string, std::string>& tree) {
    std::map<std::string, std::string> links;
    for (const auto& [name, entry] : tree) {
        if (entry.starts_with("link to ")) {
            links[name] = entry;
        }
    }
    return links;
}

// Two processes writing values at once, one through each path; all of them
// are there afterwards.
void ExpectNoWriteLost(const std::string& first, const std::string& second) {
    // The value ranges of the two writers do not overlap: writer 0 stores 0 to 499 and writer 1
    // stores 500 to 999, so v1_3 holds 503. A value that ended up under the wrong name would show.
    constexpr int kValuesEach = 500;
    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        // The child leaves through _exit on both ways out. Returning instead would run the
        // remaining tests a second time and destroy the parent's temporary folder.
        children[writer] = ::fork();
        ASSERT_GE(children[writer], 0);
        if (children[writer] == 0) {
            JsonSettingsStore store(writer == 0 ? first : second);
            for (int i = 0; i < kValuesEach; ++i) {
                const std::string name = "v" + std::to_string(writer) + "_" + std::to_string(i);
                if (!store.WriteInt("Stress", name, writer * kValuesEach + i)) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
    }
    // Both writers must have ended before the file is read back. Exit status 0 means that each of
    // the child's 500 writes reported success.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    JsonSettingsStore store(first);
    int found = 0;
    for (int writer = 0; writer < 2; ++writer) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = "v" + std::to_string(writer) + "_" + std::to_string(i);
            // Adds 1 for a match and 0 otherwise. A lost value reads as -1, which no writer
            // stores, so it leaves the sum short of 1000.
            found += store.ReadInt("Stress", name, -1) == writer * kValuesEach + i;
        }
    }
    EXPECT_EQ(found, 2 * kValuesEach);
}

// A settings file whose unknown member nests arrays that deep.
std::string NestedFile(int depth) {
    // The outer object counts as the first level, so a depth of 16 gives 15 arrays inside it. The
    // depth must be at least 2, since 1 would leave the member without a value.
    return R"({"": {"RegistrySavePrompt": 2}, "Other": )" + std::string(depth - 1, '[') +
           std::string(depth - 1, ']') + "}";
}

TEST_F(JsonSettingsStoreTest, KeepsIntegersAndTextsBySection) {
    {
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 1);
        EXPECT_FALSE(fs::exists(path())) << "reading never creates the store";
        store.WriteInt("", "RegistrySavePrompt", 2);
        store.WriteInt("Main Relay", "Port1", -7);
        store.WriteString("WifiPassword", "username", "reef \"tank\" °");
        store.WriteString("Portal", "key", "");
    }
    // The first store is gone by now, so these values can only come from the file. The quotes and
    // the degree sign must survive the escaping and the encoding on the way.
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
    // The number 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits, while
    // -2147483649 is one below the smallest int. The limits themselves, 2147483647 and
    // -2147483648, must still be read.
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
    // Here the section name holds the number 3 instead of an object, which counts as a section
    // without values.
    EXPECT_EQ(store.ReadInt("Features", "COLORS_PDE", 9), 9);

    // Writing into it replaces the number 3 by a real section, while the rest of the file is
    // carried over.
    store.WriteInt("Features", "COLORS_PDE", 1);
    const std::string text = ReadFile(path());
    EXPECT_NE(text.find("\"kept\""), std::string::npos) << "unknown members are kept";
    EXPECT_EQ(JsonSettingsStore(path()).ReadInt("Features", "COLORS_PDE", 0), 1);
}

TEST_F(JsonSettingsStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The three texts fail in different ways: an object cut off before its end, valid JSON whose
    // top level is an array, and bytes that are no JSON at all.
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
        // The same bad text is put back so that a second store has to set it aside again, most
        // likely within the same second as the first.
        WriteFile(path(), bad);
        JsonSettingsStore again(path());
        ReportSetAsideStore(again, prompter);
        ReportSetAsideStore(again, prompter);
        ASSERT_EQ(prompter.messages().size(), 1u);
        EXPECT_NE(prompter.messages()[0].find(path() + ".corrupt-"), std::string::npos);
        int keptFiles = 0;
        for (const auto& entry : fs::directory_iterator(config / "Brackwater")) {
            if (entry.path().string().find(".corrupt-") != std::string::npos) {
                ++keptFiles;
                // Removing the kept files lets the count start from zero for the next bad text.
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
            // The end of a batch is a moment when values are written out, so it too must leave the
            // disk untouched on a read-only store.
            const SettingsBatch batch(missing);
            EXPECT_FALSE(missing.WriteInt("Main Relay", "Port1", 3));
        }
        EXPECT_FALSE(missing.ClearAll());
        // The refused write of 3 must not linger in memory either, so the caller's fallback comes
        // back.
        EXPECT_EQ(missing.ReadInt("Main Relay", "Port1", 7), 7);
        EXPECT_FALSE(missing.TakeIgnoredUnreadable()) << "a missing file is no fault";
    }
    EXPECT_FALSE(fs::exists(folder())) << "not even the folder is created";

    WriteFile(config / "elsewhere.json", "not json");
    // Each case puts something else where the settings file belongs. Two of them would hang a
    // careless reader: /dev/zero never ends, and opening a fifo for reading normally waits for a
    // writer.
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
        {"link loop", [&] { fs::create_symlink("TWGen.json", path()); }, false},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0); }, false},
        {"file where the folder goes",
         [&] {
             // The loop has just created the folder, so it has to go before a plain file can take
             // its name.
             fs::remove(folder());
             WriteFile(folder(), "not a folder");
         },
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder());
        c.make();
        // The snapshot is compared only after the inner scope has closed, so anything the store
        // did in its destructor would show as well.
        const auto before = FolderTree(config.path());
        {
            JsonSettingsStore store(path(), JsonSettingsStore::Access::ReadOnly);
            // The readable case holds 0 and the fallback is 1, so the result tells whether the
            // file was used.
            EXPECT_EQ(store.ReadInt("", "LaunchArduino", 1), c.readable ? 0 : 1);
            EXPECT_EQ(store.TakeIgnoredUnreadable(), !c.readable);
            EXPECT_FALSE(store.TakeIgnoredUnreadable()) << "told once";
            EXPECT_FALSE(store.TakeSetAsidePath().has_value());
            EXPECT_FALSE(store.WriteInt("", "LaunchArduino", 2));
            EXPECT_FALSE(store.ClearAll());
        }
        EXPECT_EQ(FolderTree(config.path()), before);
        fs::remove_all(folder());
    }
}

TEST_F(JsonSettingsStoreTest, UnreadableStoreIsReportedOnceAsIgnoredForThisRun) {
    WriteFile(path(), "");
    JsonSettingsStore store(path(), JsonSettingsStore::Access::ReadOnly);
    ScriptedPrompter prompter;
    ReportSetAsideStore(store, prompter);
    // The second call must find nothing left to tell, since the first one has taken the notice.
    ReportSetAsideStore(store, prompter);
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"The settings file " + path() +
                                       " cannot be read; it is ignored for this run."});
}

TEST_F(JsonSettingsStoreTest, TooDeepOrTooLargeFileIsSetAsideAndNeverRewritten) {
    // Sixteen levels are the deepest file still accepted. The list further down starts at 17, so
    // both sides of the limit are covered.
    const std::string deepest = NestedFile(16);
    WriteFile(path(), deepest);
    {
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 2) << "sixteen levels are read";
        // A file at the limit must also survive being rewritten, with its nested member still in
        // it.
        EXPECT_TRUE(store.WriteInt("", "LaunchArduino", 0));
        EXPECT_FALSE(store.TakeSetAsidePath().has_value());
    }

    std::string large = R"({"": {"RegistrySavePrompt": 2}, "Other": ")";
    // The filler alone is 4,194,304 characters, so with the text around it the file is just over 4
    // MiB. It is refused for its size, as its nesting is shallow.
    large += std::string(4 * 1024 * 1024, 'x') + "\"}";
    for (const std::string& bad : {NestedFile(17), NestedFile(100'000), large}) {
        WriteFile(path(), bad);
        JsonSettingsStore store(path());
        EXPECT_EQ(store.ReadInt("", "RegistrySavePrompt", 1), 1);
        const auto kept = store.TakeSetAsidePath();
        ASSERT_TRUE(kept.has_value());
        // Comparing inside EXPECT_TRUE keeps a failure from printing texts of millions of
        // characters.
        EXPECT_TRUE(ReadFile(*kept) == bad) << "kept byte for byte";
        EXPECT_TRUE(store.WriteInt("", "LaunchArduino", 0));
        // A store with the one new value takes a few dozen bytes, while the file with 100,000
        // levels has about 200,000.
        EXPECT_LT(fs::file_size(path()), 200u) << "a fresh store, not the old one rewritten";
        fs::remove(*kept);
    }
}

TEST_F(JsonSettingsStoreTest, ManyMembersInOneSectionAreReadAndKept) {
    std::string text = R"({"Stress": {)";
    for (int i = 0; i < 20'000; ++i) {
        // The comma goes before every member but the first, giving "v0": 0, "v1": 1 and so on.
        text += (i ? ", \"v" : "\"v") + std::to_string(i) + "\": " + std::to_string(i);
    }
    // Repeats a name that the loop has already used with the value 7, so the two entries disagree.
    text += R"(, "v7": -7}})";
    WriteFile(path(), text);
    JsonSettingsStore store(path());
    EXPECT_EQ(store.ReadInt("Stress", "v19999", 0), 19999);
    EXPECT_EQ(store.ReadInt("Stress", "v7", 0), -7) << "of a repeated name the last counts";
    // One added value makes the store write the whole section again. The second store then checks
    // the first old value and the new one.
    ASSERT_TRUE(store.WriteInt("Stress", "v20000", 1));
    JsonSettingsStore reader(path());
    EXPECT_EQ(reader.ReadInt("Stress", "v0", -1), 0);
    EXPECT_EQ(reader.ReadInt("Stress", "v20000", 0), 1);
}

TEST_F(JsonSettingsStoreTest, StaleTemporaryFilesOfTheStoreAreRemovedAtTheNextWrite) {
    // Far enough back for a temporary file to count as abandoned rather than as belonging to a
    // writer still at work.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    // The store's own file, and a link to a file of another name in another folder.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "plain");
        // In the linked round both the folder and the file name differ from those of path(), so
        // the cleanup has to go by the file the link leads to.
        const fs::path target = linked ? fs::path(dotfiles()) / "twgen.json" : fs::path(path());
        const fs::path beside = target.parent_path();
        const std::string name = target.filename();
        fs::create_directories(folder());
        fs::create_directories(beside);
        if (linked) {
            fs::create_symlink(target, path());
        }
        // These match in full: the name of the target, then ".twgen-", then exactly six
        // characters, and an old time.
        const std::string kStale[] = {name + ".twgen-AbC123", name + ".twgen-000000"};
        // Each of these misses the pattern in some way. Fresh1 has the right name but is new,
        // AbC1234 has seven characters, Other.json belongs to a different file, Link01 is a
        // symbolic link, and the rest lack ".twgen-".
        const std::string kKept[] = {name + ".twgen-Fresh1",    name + ".corrupt-20120329-013400",
                                     name + ".notes",           name + ".backup",
                                     name + ".AbC123",          name + ".twgen-AbC1234",
                                     "Other.json.twgen-AbC123", name + ".twgen-Link01"};
        for (const std::string& file : kStale) {
            WriteFile(beside / file, "{");
            fs::last_write_time(beside / file, old);
        }
        for (const std::string& file : kKept) {
            if (file == name + ".twgen-Link01") {
                // The link leads to the .notes file, which comes earlier in the list and is
                // already backdated, so judged by its target it would look old.
                fs::create_symlink(name + ".notes", beside / file);
                continue;
            }
            WriteFile(beside / file, "{");
            if (file != name + ".twgen-Fresh1") {
                fs::last_write_time(beside / file, old);
            }
        }
        JsonSettingsStore store(path());
        ASSERT_TRUE(store.WriteInt("", "LaunchArduino", 0));
        for (const std::string& file : kStale) {
            EXPECT_FALSE(fs::exists(beside / file)) << file;
        }
        for (const std::string& file : kKept) {
            // symlink_status looks at the entry itself, so the link is checked as a link and not
            // through its target.
            EXPECT_TRUE(fs::exists(fs::symlink_status(beside / file)))
                << file << ": not a stale temporary file";
        }
        fs::remove_all(folder());
        // In the plain round this is the folder just removed, and remove_all accepts a path that
        // no longer exists.
        fs::remove_all(beside);
    }
}

TEST_F(JsonSettingsStoreTest, WideSettingsFolderIsNarrowedAtTheNextWrite) {
    fs::create_directories(folder());
    fs::permissions(folder(), fs::perms(0755));
    // Opening the store must leave the mode alone. Only the write below takes access away from
    // group and others.
    JsonSettingsStore store(path());
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms(0755)) << "reading changes nothing";
    ASSERT_TRUE(store.WriteInt("", "LaunchArduino", 0));
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms(0700));
}

TEST_F(JsonSettingsStoreTest, FileAndFolderArePrivate) {
    JsonSettingsStore store(path());
    store.WriteString("WifiPassword", "username", "reef");
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((config / "Brackwater").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    for (const auto& entry : fs::directory_iterator(config / "Brackwater")) {
        // The lock file is meant to stay after a write, so it is the one other entry allowed in
        // the folder.
        EXPECT_TRUE(entry.path() == path() || entry.path() == path() + ".lock")
            << "no temporary file left: " << entry.path();
    }
}

TEST_F(JsonSettingsStoreTest, ClearAllRemovesEverything) {
    JsonSettingsStore store(path());
    store.WriteInt("", "LaunchArduino", 0);
    EXPECT_TRUE(store.ClearAll());
    EXPECT_FALSE(fs::exists(path()));
    // The same store wrote 0 before, so getting the fallback 1 shows that its memory was cleared
    // along with the file.
    EXPECT_EQ(store.ReadInt("", "LaunchArduino", 1), 1);
    // Clearing a store whose file is already gone counts as success.
    EXPECT_TRUE(store.ClearAll());
}

TEST_F(JsonSettingsStoreTest, WritesOfAnotherInstanceAreNotLost) {
    JsonSettingsStore first(path());
    JsonSettingsStore second(path());
    first.WriteInt("Main Relay", "Port1", 1);
    second.WriteInt("Main Relay", "Port2", 2);
    // The first store has not read Port2 since the other one wrote it. Writing out only what it
    // remembers would drop that value, so a write has to start from what the file holds now.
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
            // Batches nest. The end of the inner one must not write anything, which the check
            // right after it confirms; only the outermost end does.
            const SettingsBatch inner(store);
            store.WriteString("Main Relay", "Name", "sump");
        }
        EXPECT_FALSE(fs::exists(path())) << "nothing written before the batch ends";
        EXPECT_EQ(store.ReadInt("Main Relay", "Port1", 0), 5) << "the batch reads its own writes";
        // This write reaches the file while the batch is still open, so the end of the batch must
        // merge its values into that file instead of replacing it.
        other.WriteInt("Features", "wifi", 1);
    }
    JsonSettingsStore reader(path());
    EXPECT_EQ(reader.ReadInt("Main Relay", "Port1", 0), 5);
    EXPECT_EQ(reader.ReadString("Main Relay", "Name", ""), "sump");
    EXPECT_EQ(reader.ReadInt("Features", "wifi", 0), 1) << "the other instance's write is kept";
}

TEST_F(JsonSettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    ExpectNoWriteLost(path(), path());
}

TEST_F(JsonSettingsStoreTest, WritersThroughTheLinkAndToTheLinkedFileExcludeEachOther) {
    const std::string linked = dotfiles() + "/twgen.json";
    fs::create_directories(folder());
    fs::create_directories(dotfiles());
    fs::create_symlink(linked, path());
    // The two writers know the file by different paths, so they exclude each other only if the
    // lock belongs to the file at the end of the link.
    ExpectNoWriteLost(path(), linked);
    // Replacing the link itself by a new file would split the settings in two, so it must still
    // point to the same place.
    EXPECT_EQ(fs::read_symlink(path()), linked);
}

TEST_F(JsonSettingsStoreTest, WritesReachTheFileTheLinksLeadToAndKeepTheLinks) {
    const std::string held = R"({"Main Relay": {"Port1": 4}})";
    const std::string linked = dotfiles() + "/twgen.json";
    const struct {
        const char* name;
        std::function<void()> make;
        std::string target;  // empty when the links cannot be followed
        bool held;           // the target held values before
    } kCases[] = {
        {"plain file", [&] { WriteFile(path(), held); }, path(), true},
        {"link to a file in another folder",
         [&] {
             WriteFile(linked, held);
             fs::create_symlink(linked, path());
         },
         linked, true},
        {"chain of relative links",
         [&] {
             WriteFile(linked, held);
             // A relative link is resolved from the folder that holds it. The store's path leads
             // to current.json in dotfiles, and that one to twgen.json beside it.
             fs::create_symlink("twgen.json", dotfiles() + "/current.json");
             fs::create_symlink("../dotfiles/current.json", path());
         },
         linked, true},
        {"dangling link", [&] { fs::create_symlink(linked, path()); }, linked, false},
        {"link loop",
         [&] {
             // The two links point at each other, so following them never reaches a file.
             fs::create_symlink(path(), dotfiles() + "/loop.json");
             fs::create_symlink(dotfiles() + "/loop.json", path());
         },
         "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder());
        fs::create_directories(dotfiles());
        // Both folders start out equally wide, so the checks below can tell which one the store
        // narrows.
        fs::permissions(folder(), fs::perms(0755));
        fs::permissions(dotfiles(), fs::perms(0755));
        c.make();
        const auto before = FolderTree(config.path());
        JsonSettingsStore store(path());
        EXPECT_FALSE(store.TakeSetAsidePath().has_value());
        EXPECT_EQ(store.WriteInt("", "LaunchArduino", 0), !c.target.empty());
        // The store's own folder is narrowed even in the loop case, where the write itself fails.
        EXPECT_EQ(fs::status(folder()).permissions(), fs::perms(0700)) << "the program's folder";
        EXPECT_EQ(fs::status(dotfiles()).permissions(), fs::perms(0755)) << "the user's folder";
        if (c.target.empty()) {
            EXPECT_FALSE(store.ClearAll());
            EXPECT_EQ(FolderTree(config.path()), before) << "nothing made, moved or changed";
        } else {
            const auto after = FolderTree(config.path());
            EXPECT_EQ(Links(after), Links(before));
            const std::string name = fs::path(c.target).lexically_relative(config.path());
            auto expected = Names(before);
            // The target is new only for the dangling link; elsewhere the set already holds its
            // name and the insert changes nothing. The lock file must appear beside the target,
            // not beside the link.
            expected.insert({name, name + ".lock"});
            EXPECT_EQ(Names(after), expected) << "nothing left behind";
            struct stat info {};
            // lstat does not follow links, so this shows that the target itself is a regular file.
            ASSERT_EQ(::lstat(c.target.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_mode & 0777, 0600u);
            JsonSettingsStore direct(c.target);
            EXPECT_EQ(direct.ReadInt("", "LaunchArduino", 1), 0);
            // Port1 was in the file before the store opened it, so 4 shows that the write kept
            // what was there. The dangling link had no file behind it and gives the fallback 0.
            EXPECT_EQ(direct.ReadInt("Main Relay", "Port1", 0), c.held ? 4 : 0);

            EXPECT_TRUE(store.ClearAll());
            EXPECT_FALSE(fs::exists(c.target));
            EXPECT_EQ(Links(FolderTree(config.path())), Links(before)) << "cleared, links kept";
            // Clearing has left the link dangling, and this write must create the target again
            // through it.
            EXPECT_TRUE(store.WriteInt("", "LaunchArduino", 2));
            EXPECT_EQ(JsonSettingsStore(c.target).ReadInt("", "LaunchArduino", 1), 2);
        }
        // The next case creates links under the same names, and create_symlink fails when the name
        // is taken.
        fs::remove_all(folder());
        fs::remove_all(dotfiles());
    }
}

TEST_F(JsonSettingsStoreTest, UnreadableLinkedFileIsSetAsideBesideItAndTheLinkKept) {
    const std::string linked = dotfiles() + "/twgen.json";
    WriteFile(linked, "not json");
    fs::create_directories(folder());
    fs::create_symlink(linked, path());
    JsonSettingsStore store(path());
    const auto kept = store.TakeSetAsidePath();
    ASSERT_TRUE(kept.has_value());
    // The kept file takes its name and folder from the linked file, so it lies beside the damaged
    // original and not in the store's own folder.
    EXPECT_TRUE(kept->starts_with(linked + ".corrupt-")) << *kept;
    EXPECT_EQ(ReadFile(*kept), "not json");
    // With the bad file moved away the link dangles, and the write fills its target again.
    ASSERT_TRUE(store.WriteInt("", "LaunchArduino", 0));
    EXPECT_EQ(fs::read_symlink(path()), linked);
    EXPECT_EQ(JsonSettingsStore(linked).ReadInt("", "LaunchArduino", 1), 0);
}

TEST(JsonSettingsStorePath, FollowsXdgConfigHome) {
    const std::string old = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(), "/tmp/xdg/Brackwater/TWGen.json");
    // A relative value is not accepted for this variable, so the path falls back to .config under
    // HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(),
              std::string(std::getenv("HOME")) + "/.config/Brackwater/TWGen.json");
    const std::string oldHome = std::getenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    // With the variable unset and HOME relative as well, the home folder has to come from the
    // user's entry in the password database.
    setenv("HOME", "relative", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(),
              std::string(::getpwuid(::getuid())->pw_dir) + "/.config/Brackwater/TWGen.json")
        << "never a folder under the working folder";
    // The environment is shared by the whole process, so both values are put back for later tests.
    // The checks above are EXPECT and not ASSERT, so a failed one still gets here.
    setenv("HOME", oldHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", old.c_str(), 1);
}

}  // namespace
