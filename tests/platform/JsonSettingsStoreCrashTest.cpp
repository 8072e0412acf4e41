// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/JsonSettingsStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 40;

std::string ValueName(int round, int number) {
    return "r" + std::to_string(round) + "_" + std::to_string(number);
}

// Writes one value after another into the store, telling the pipe the number
// of each value once its write has returned; runs until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& path, int round, int acknowledge) {
    JsonSettingsStore store(path);
    for (int number = 0;; ++number) {
        if (!store.WriteInt("Crash", ValueName(round, number), number)) {
            ::_exit(1);
        }
        if (::write(acknowledge, &number, sizeof number) != sizeof number) {
            ::_exit(1);
        }
    }
}

// The store's temporary files in the folder: its name, ".twgen-" and six characters.
std::vector<fs::path> TemporaryFiles(const fs::path& folder) {
    const std::string start = "TWGen.json.twgen-";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(start) && name.size() == start.size() + 6) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A writer killed at random moments: after each kill the file still reads,
// every value whose write had returned is there, and the temporary file a
// killed writer may leave is gone once the next writer has run.
TEST(JsonSettingsStoreCrash, KilledWriterLosesNoAcknowledgedValueAndLeavesNoTemporaryFile) {
    TempDir config;
    const std::string path = config / "Brackwater/TWGen.json";
    const fs::path folder = fs::path(path).parent_path();
    std::mt19937 random(20120329);
    std::vector<int> acknowledged(kKills, -1);

    for (int round = 0; round < kKills; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(path, round, fds[1]);
        }
        ::close(fds[1]);
        int number = -1;
        // Once the first value is acknowledged, kill somewhere in the writes that follow.
        ASSERT_EQ(::read(fds[0], &number, sizeof number), static_cast<ssize_t>(sizeof number));
        acknowledged[round] = number;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed";
        while (::read(fds[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
            acknowledged[round] = number;
        }
        ::close(fds[0]);

        {
            JsonSettingsStore reader(path, JsonSettingsStore::Access::ReadOnly);
            ASSERT_FALSE(reader.TakeIgnoredUnreadable()) << "round " << round << ": file damaged";
            for (int earlier = 0; earlier <= round; ++earlier) {
                for (int value = 0; value <= acknowledged[earlier]; ++value) {
                    ASSERT_EQ(reader.ReadInt("Crash", ValueName(earlier, value), -1), value)
                        << "round " << round << " lost " << ValueName(earlier, value);
                }
            }
        }

        // What a killed writer left is a minute old by the time the next one runs.
        for (const fs::path& file : TemporaryFiles(folder)) {
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        }
        JsonSettingsStore next(path);
        ASSERT_TRUE(next.WriteInt("Crash", "round", round));
        EXPECT_TRUE(TemporaryFiles(folder).empty()) << "round " << round;
    }
}

}  // namespace
