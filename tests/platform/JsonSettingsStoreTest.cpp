#include "platform/JsonSettingsStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class JsonSettingsStoreTest : public ::testing::Test {
protected:
    std::string path() const { return config / "Brackwater/TWGen.json"; }

    TempDir config;
};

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

    store.WriteInt("Features", "COLORS_PDE", 1);
    const std::string text = ReadFile(path());
    EXPECT_NE(text.find("\"kept\""), std::string::npos) << "unknown members are kept";
    EXPECT_EQ(JsonSettingsStore(path()).ReadInt("Features", "COLORS_PDE", 0), 1);
}

TEST_F(JsonSettingsStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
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
                fs::remove(entry.path());
            }
        }
        EXPECT_EQ(keptFiles, 2) << "a second file kept in the same second replaces none";
    }
}

TEST_F(JsonSettingsStoreTest, FileAndFolderArePrivate) {
    JsonSettingsStore store(path());
    store.WriteString("WifiPassword", "username", "reef");
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((config / "Brackwater").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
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
    EXPECT_EQ(store.ReadInt("", "LaunchArduino", 1), 1);
    EXPECT_TRUE(store.ClearAll());
}

TEST_F(JsonSettingsStoreTest, WritesOfAnotherInstanceAreNotLost) {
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
            const SettingsBatch inner(store);
            store.WriteString("Main Relay", "Name", "sump");
        }
        EXPECT_FALSE(fs::exists(path())) << "nothing written before the batch ends";
        EXPECT_EQ(store.ReadInt("Main Relay", "Port1", 0), 5) << "the batch reads its own writes";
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
        if (children[writer] == 0) {
            JsonSettingsStore store(path());
            for (int i = 0; i < kValuesEach; ++i) {
                const std::string name = "v" + std::to_string(writer) + "_" + std::to_string(i);
                if (!store.WriteInt("Stress", name, writer * kValuesEach + i)) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
    }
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
            found += store.ReadInt("Stress", name, -1) == writer * kValuesEach + i;
        }
    }
    EXPECT_EQ(found, 2 * kValuesEach);
}

TEST(JsonSettingsStorePath, FollowsXdgConfigHome) {
    const std::string old = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(), "/tmp/xdg/Brackwater/TWGen.json");
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(),
              std::string(std::getenv("HOME")) + "/.config/Brackwater/TWGen.json");
    const std::string oldHome = std::getenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "relative", 1);
    EXPECT_EQ(JsonSettingsStore::DefaultPath(),
              std::string(::getpwuid(::getuid())->pw_dir) + "/.config/Brackwater/TWGen.json")
        << "never a folder under the working folder";
    setenv("HOME", oldHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", old.c_str(), 1);
}

}  // namespace
