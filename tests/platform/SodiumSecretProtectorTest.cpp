// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SodiumSecretProtector.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/SecretResultPrint.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The key file: the magic "TWGK", format version 1, then a 32-byte key.
constexpr std::string_view kKeyHeader("TWGK\x01", 5);
// 5 bytes of header and 32 of key make 37, the exact size a key file must have.
constexpr std::size_t kKeyFileSize = kKeyHeader.size() + 32;

// The files kept aside in the folder, with their bytes.
std::vector<std::string> KeptAside(const std::string& folder) {
    // Only the start of the name is compared, as the rest may differ from file to file, and the
    // bytes are returned to show what was kept. The order is that of the directory, which is
    // unspecified, and the folder must exist or the iterator throws.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("TWGen.key.corrupt-")) {
            kept.push_back(ReadFile(entry.path()));
        }
    }
    return kept;
}

// Gives each test an empty folder of its own. Brackwater does not exist in it at first, so the
// first Protect has to make that folder as well as the key.
class SodiumSecretProtectorTest : public ::testing::Test {
protected:
    std::string keyPath() const { return config / "Brackwater/TWGen.key"; }

    TempDir config;
};

// Opens a value before any key exists, then seals one, and checks both the sealed text and the
// file this leaves on disk. The opening has to come first, since Protect creates the key.
TEST_F(SodiumSecretProtectorTest, FirstProtectCreatesAPrivateKeyAndTheValueRoundTrips) {
    SodiumSecretProtector secrets(keyPath());
    EXPECT_EQ(secrets.Unprotect("twgen-secret:1:AAAA").status, SecretStatus::Failed);
    EXPECT_FALSE(fs::exists(keyPath())) << "opening a value never creates a key";

    // Quotes, a percent sign and bytes outside ASCII would show up any step that formats, escapes
    // or converts the text on its way.
    const std::string secret = "p4ss:w\xC3\xB6rd \"quoted\" %s";
    const SecretResult sealed = secrets.Protect(secret);
    ASSERT_EQ(sealed.status, SecretStatus::Done);
    const std::string& stored = sealed.text;
    EXPECT_TRUE(secrets.IsProtected(stored));
    EXPECT_EQ(stored.find("p4ss"), std::string::npos);
    EXPECT_EQ(secrets.Unprotect(stored), SecretResult::Done(secret));

    struct stat info {};
    ASSERT_EQ(::stat(keyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, static_cast<off_t>(kKeyFileSize));
    EXPECT_TRUE(ReadFile(keyPath()).starts_with(kKeyHeader));
    for (const auto& entry : fs::directory_iterator(fs::path(keyPath()).parent_path())) {
        EXPECT_EQ(entry.path().filename(), "TWGen.key") << "no temporary file is left behind";
    }

    // A second protector, as in a later run, reads the same key.
    SodiumSecretProtector later(keyPath());
    EXPECT_EQ(later.Unprotect(stored), SecretResult::Done(secret));
    // An empty secret is a value like any other: it is sealed and comes back empty with status
    // Done, not Failed.
    EXPECT_EQ(later.Unprotect(secrets.Protect("").text), SecretResult::Done(""));
}

// Sealing the same secret twice under one key must give two different texts, which a repeated
// nonce would not. Otherwise stored values would reveal which secrets are equal.
TEST_F(SodiumSecretProtectorTest, EachProtectUsesAFreshNonce) {
    SodiumSecretProtector secrets(keyPath());
    const SecretResult first = secrets.Protect("same");
    const SecretResult second = secrets.Protect("same");
    ASSERT_EQ(first.status, SecretStatus::Done);
    ASSERT_EQ(second.status, SecretStatus::Done);
    EXPECT_NE(first.text, second.text);
    EXPECT_EQ(secrets.Unprotect(second.text), SecretResult::Done("same"));
}

// The prefix counts only in lower case and with its version part, so neither "twgen-secret:" nor
// the upper-case form is accepted. Unprotect reports such text as Failed and does not hand it back
// as if it were the secret.
TEST_F(SodiumSecretProtectorTest, PlainTextIsNotTheProtectedForm) {
    SodiumSecretProtector secrets(keyPath());
    for (const std::string_view plain : {"", "secret", "twgen-secret:", "TWGEN-SECRET:1:abc"}) {
        EXPECT_FALSE(secrets.IsProtected(plain)) << plain;
        EXPECT_EQ(secrets.Unprotect(plain).status, SecretStatus::Failed) << plain;
    }
}

TEST_F(SodiumSecretProtectorTest, DamagedTextWrongKeyOrMissingKeyOpenNothing) {
    SodiumSecretProtector secrets(keyPath());
    const std::string stored = secrets.Protect("reef-secret").text;

    std::string flipped = stored;
    // Puts 'A' in place of one character, or 'B' where an 'A' already stands, so the text is sure
    // to differ while its length stays the same.
    flipped[flipped.size() / 2 + 8] = flipped[flipped.size() / 2 + 8] == 'A' ? 'B' : 'A';
    // The other forms are cut short, lengthened with characters that do or do not belong to the
    // encoding, or left with nothing usable after the prefix.
    for (const std::string& damaged :
         {flipped, stored.substr(0, stored.size() - 4), stored + "!!", stored + "AAAA",
          std::string("twgen-secret:1:"), std::string("twgen-secret:1:====")}) {
        EXPECT_EQ(secrets.Unprotect(damaged).status, SecretStatus::Failed) << damaged;
    }

    // Another user's key: the value cannot be opened with this one.
    TempDir other;
    SodiumSecretProtector otherUser(other / "TWGen.key");
    // The other user needs a key of their own first; without it the next check would fail for a
    // missing key rather than a wrong one.
    ASSERT_EQ(otherUser.Protect("x").status, SecretStatus::Done);
    EXPECT_EQ(otherUser.Unprotect(stored).status, SecretStatus::Failed);

    // The same object opened values before, so failing now shows that it goes by the key file and
    // not by a copy kept in memory.
    fs::remove(keyPath());
    EXPECT_EQ(secrets.Unprotect(stored).status, SecretStatus::Failed);
}

// Puts seven kinds of wrong file in the key's place. For each, opening must fail and leave the
// file alone, then Protect must move it aside and make a new key that works.
TEST_F(SodiumSecretProtectorTest, FileThatIsNoKeyOpensNothingAndIsSetAsideForANewKey) {
    SodiumSecretProtector secrets(keyPath());
    const std::string stored = secrets.Protect("reef-secret").text;
    const std::string key = ReadFile(keyPath());
    const std::string bare = key.substr(kKeyHeader.size());
    std::string otherVersion = key;
    // Index 4 is the version byte, right after the four letters of the magic.
    otherVersion[4] = '\x02';
    std::string otherMagic = key;
    otherMagic[0] = 'X';
    // The lengths are 36, 38, 0, 32, 37, 37 and 5 bytes. The two of 37 have the right size, so
    // only a check of the header can refuse them.
    const struct {
        const char* name;
        std::string bytes;
    } kCases[] = {
        {"truncated", key.substr(0, kKeyFileSize - 1)},
        {"one byte more", key + "x"},
        {"empty", ""},
        {"32 bytes without the header", bare},
        {"a later format", otherVersion},
        {"another magic", otherMagic},
        {"header alone", std::string(kKeyHeader)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteFile(keyPath(), c.bytes);
        // Opening is tried before Protect, because Protect replaces the file this check is about.
        EXPECT_EQ(secrets.Unprotect(stored).status, SecretStatus::Failed);
        EXPECT_EQ(ReadFile(keyPath()), c.bytes) << "opening never moves the file";

        const SecretResult fresh = secrets.Protect("set again");
        ASSERT_EQ(fresh.status, SecretStatus::Done) << "a new key lets the secret be set again";
        EXPECT_EQ(secrets.Unprotect(fresh.text), SecretResult::Done("set again"));
        EXPECT_EQ(ReadFile(keyPath()).size(), kKeyFileSize);
        EXPECT_EQ(KeptAside(fs::path(keyPath()).parent_path()), std::vector<std::string>{c.bytes})
            << "the file that stood there is kept";
        // Clears the file kept aside, so that the next case again finds exactly one.
        for (const auto& entry : fs::directory_iterator(fs::path(keyPath()).parent_path())) {
            if (entry.path() != keyPath()) {
                fs::remove(entry.path());
            }
        }
    }
    // With the first key back in place the old value opens again, so a key file that was set aside
    // can still be put to use by restoring it.
    WriteFile(keyPath(), key);
    EXPECT_EQ(secrets.Unprotect(stored), SecretResult::Done("reef-secret"));
}

// Tries a folder, a FIFO and a path that leads through a plain file. Both operations must report
// Failed, and whatever stands at the path must still be there afterwards, unlike a wrong regular
// file, which is moved aside.
TEST_F(SodiumSecretProtectorTest, KeyPathThatIsNoFileFailsCleanly) {
    const std::string stored = SodiumSecretProtector(keyPath()).Protect("reef-secret").text;
    // The stored value was sealed with a working key, so the failures that follow come from the
    // path and not from the text.
    fs::remove(keyPath());
    fs::create_directories(keyPath());
    SodiumSecretProtector folderInstead(keyPath());
    EXPECT_EQ(folderInstead.Unprotect(stored).status, SecretStatus::Failed);
    EXPECT_EQ(folderInstead.Protect("new").status, SecretStatus::Failed);
    EXPECT_TRUE(fs::is_directory(keyPath()));

    // A FIFO is refused at once rather than waited on.
    fs::remove(keyPath());
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo(keyPath().c_str(), 0600), 0);
    SodiumSecretProtector fifo(keyPath());
    EXPECT_EQ(fifo.Unprotect(stored).status, SecretStatus::Failed);
    EXPECT_EQ(fifo.Protect("new").status, SecretStatus::Failed);
    EXPECT_TRUE(fs::is_fifo(keyPath()));

    WriteFile(config / "plain", "not a folder");
    // A folder for the key cannot be made where a file stands, so Protect fails and the file keeps
    // its bytes.
    SodiumSecretProtector underAFile(config / "plain/TWGen.key");
    EXPECT_EQ(underAFile.Protect("new").status, SecretStatus::Failed);
    EXPECT_EQ(ReadFile(config / "plain"), "not a folder");
}

// Covers a key file that may not be read and a folder that may not be written.
TEST_F(SodiumSecretProtectorTest, UnreadableKeyFileOrFolderFailsCleanly) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    SodiumSecretProtector secrets(keyPath());
    const std::string stored = secrets.Protect("reef-secret").text;
    fs::permissions(keyPath(), fs::perms::none);
    EXPECT_EQ(secrets.Unprotect(stored).status, SecretStatus::Failed);
    // A key that cannot be read may still be good, so Protect fails instead of replacing it; a new
    // key would leave the earlier values impossible to open.
    EXPECT_EQ(secrets.Protect("new").status, SecretStatus::Failed);
    fs::permissions(keyPath(), fs::perms::owner_read | fs::perms::owner_write);

    TempDir locked;
    // Reading and searching are allowed but not writing, so the Brackwater folder cannot be made
    // here.
    fs::permissions(locked.path(), fs::perms::owner_read | fs::perms::owner_exec);
    SodiumSecretProtector nowhere(locked / "Brackwater/TWGen.key");
    EXPECT_EQ(nowhere.Protect("new").status, SecretStatus::Failed);
}

// Eight threads, each with its own protector, race to create the first key. All must end up with
// the same one, or values sealed by the losers could never be opened again.
TEST_F(SodiumSecretProtectorTest, InstancesStartingTogetherShareOneKey) {
    // Sized in advance, so each thread writes to its own element and the vector never moves while
    // they run.
    std::vector<SecretResult> stored(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The index is captured by value, since the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&, i] {
            SodiumSecretProtector secrets(keyPath());
            stored[i] = secrets.Protect("shared");
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Created after all threads are done, this protector reads the key that remained on disk. A
    // thread that had sealed with another key would show up as a value that does not open.
    SodiumSecretProtector secrets(keyPath());
    for (const SecretResult& value : stored) {
        ASSERT_EQ(value.status, SecretStatus::Done);
        EXPECT_EQ(secrets.Unprotect(value.text), SecretResult::Done("shared"));
    }
}

// Changes stored text at random for 2000 rounds. The fixed seed repeats the same sequence in every
// run, so a failure can be reproduced.
TEST_F(SodiumSecretProtectorTest, ArbitraryStoredTextNeverCrashes) {
    SodiumSecretProtector secrets(keyPath());
    const std::string stored = secrets.Protect("reef-secret").text;
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds start from a value that opens, even ones from the bare prefix, so both nearly
        // right and mostly empty texts are tried.
        std::string text = round % 2 ? stored : std::string("twgen-secret:1:");
        const std::size_t changes = random() % 6;
        for (std::size_t i = 0; i < changes; ++i) {
            // The position runs from 0 up to and including the length, so an insertion can also
            // append. Erasing and overwriting need a character there, hence their bounds checks.
            // Adding 1 also keeps the divisor above zero if the text has become empty.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
                case 0:
                    text.insert(at, 1, static_cast<char>(random()));
                    break;
                case 1:
                    if (at < text.size()) {
                        text.erase(at, 1);
                    }
                    break;
                default:
                    if (at < text.size()) {
                        text[at] = static_cast<char>(random());
                    }
            }
        }
        const SecretResult opened = secrets.Unprotect(text);
        // Between 0 and 5 changes are made, so a round may leave the stored value as it was, and
        // then it rightly opens. What must not happen is that a changed text opens as some other
        // secret.
        if (opened.status == SecretStatus::Done) {
            EXPECT_EQ(opened.text, "reef-secret");
        }
    }
}

}  // namespace
