// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/MemoryFingerprint.h"

#include <gtest/gtest.h>

#include "memory/MemoryTable.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"

namespace {

// Checks the short text that stands for a table of memory values, and the question to the user
// that depends on it. A default table is changed in one respect at a time and its fingerprint
// compared with that of the defaults. Recording an upload puts the fingerprint into a settings
// store, and later checks compare a table with what is stored there. Until something is recorded,
// a table counts as changed and the user is asked.
MemoryTable Defaults(LibraryGeneration generation = LibraryGeneration::V09x,
                     TemperatureUnit unit = TemperatureUnit::Fahrenheit) {
    return MemoryTable(generation, unit);
}

// The text is kept in the settings file: the same values give the same text
// on every machine and in every build.
TEST(MemoryFingerprint, StableText) {
    // The generation comes first in the text and the digits after it. If the calculation, the row
    // order or a default value changes, these literals fail; fingerprints already in settings
    // files would then no longer match either.
    EXPECT_EQ(MemoryFingerprint(Defaults()), "0.9.x f44f201881149632");
    EXPECT_EQ(MemoryFingerprint(Defaults(LibraryGeneration::V08x)), "0.8.x 2905d93ad83c33c1");
}

TEST(MemoryFingerprint, AnyChangeOfWhatIsStoredChangesIt) {
    const std::string defaults = MemoryFingerprint(Defaults());
    MemoryTable changed = Defaults();
    // A step of one in the last row is enough, so a calculation that stopped before the end of the
    // table would be caught.
    changed.rows().back().value += 1;
    EXPECT_NE(MemoryFingerprint(changed), defaults);
    // The same list positions in the other unit store other temperatures.
    EXPECT_NE(MemoryFingerprint(Defaults(LibraryGeneration::V09x, TemperatureUnit::Celsius)),
              defaults);
    // Two values swapped are a change too.
    MemoryTable swapped = Defaults();
    // A swap keeps the same set of values and the same sum, so this fails if the position of a
    // value does not count.
    std::swap(swapped.rows()[0].value, swapped.rows()[2].value);
    // If both rows held the same default, the swap would change nothing and the next check would
    // fail for the wrong reason.
    ASSERT_NE(swapped.rows()[0].value, swapped.rows()[2].value);
    EXPECT_NE(MemoryFingerprint(swapped), defaults);
}

TEST(MemoryFingerprint, NeverUploadedCountsAsChangedUntilRecorded) {
    MemorySettingsStore store;
    const MemoryTable table = Defaults();
    // The store is still empty here, and a missing fingerprint must not be taken for a match.
    EXPECT_TRUE(MemoryChangedSinceUpload(table, store));
    EXPECT_FALSE(store.written()) << "asking never writes";
    ASSERT_TRUE(RecordMemoryUpload(table, store));
    EXPECT_FALSE(MemoryChangedSinceUpload(table, store));
    // Fixes the section, the key and the unaltered text. Renaming either would make an earlier
    // upload look as if it had never been recorded.
    EXPECT_EQ(store.ReadString("Upload", "MemoryFingerprint", ""), MemoryFingerprint(table));
    MemoryTable changed = Defaults();
    changed.rows().front().value += 1;
    EXPECT_TRUE(MemoryChangedSinceUpload(changed, store));
    // The recorded fingerprint belongs to the other generation, so untouched defaults of this one
    // still count as changed.
    EXPECT_TRUE(MemoryChangedSinceUpload(Defaults(LibraryGeneration::V08x), store));
}

TEST(MemoryFingerprint, AsksOnlyWhenChanged) {
    MemorySettingsStore store;
    const MemoryTable table = Defaults();
    // Nothing is recorded inside the loop, so the question comes up for each answer. If asking
    // with Yes stored the fingerprint by itself, the later rounds would not ask and would not
    // return their scripted answer.
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        ScriptedPrompter prompter;
        prompter.ExpectChoice(
            "The internal memory values have changed since they were last uploaded. Upload them "
            "first?",
            answer);
        EXPECT_EQ(AskMemoryFirst(table, store, prompter), answer);
    }
    ASSERT_TRUE(RecordMemoryUpload(table, store));
    // This prompter has no scripted choice. With nothing to upload, the result is the same No a
    // user would give, so the caller can go on without the memory sketch.
    ScriptedPrompter quiet;
    EXPECT_EQ(AskMemoryFirst(table, store, quiet), Answer::No);
    EXPECT_TRUE(quiet.shown().empty());
}

}  // namespace
