// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NewestSketch.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

// A sketch folder holding the file of its own name.
void MakeSketch(const TempDir& book, const std::string& name, const std::string& extension) {
    WriteFile(book / (name + "/" + name + extension), "sketch");
}

TEST(NewestSketch, NewestByTheStampInItsNameNotByTheNameItself) {
    TempDir book;
    // The stamp is month, day, year, then time. Compared as text, 123111 would beat 010212
    // although it is a year older, so the year has to be compared first.
    MakeSketch(book, "TW_123111_2359", ".ino");  // 2011
    MakeSketch(book, "TW_010212_0800", ".ino");  // 2012, the newest
    MakeSketch(book, "TW_010112_2300", ".ino");
    MakeSketch(book, "TW_020212_0800", ".pde");  // another extension
    MakeSketch(book, "Memory_030312_0900", ".ino");
    // Read as a date this would be newer than the expected sketch, so it is the five-digit time
    // that must rule it out.
    MakeSketch(book, "TW_030312_09000", ".ino");  // not a stamp
    MakeSketch(book, "TW_0303x2_0900", ".ino");
    // The newest stamp of all, but the folder lacks a file of its own name and so does not count
    // as a sketch.
    WriteFile(book / "TW_040412_0900/other.ino", "not its own name");
    const auto found = FindNewestSketch(book.path(), "TW_", ".ino");
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(*found, book / "TW_010212_0800/TW_010212_0800.ino");
    EXPECT_EQ(*FindNewestSketch(book.path(), "Memory_", ".ino"),
              book / "Memory_030312_0900/Memory_030312_0900.ino");
}

TEST(NewestSketch, NoneInAnEmptyOrMissingSketchbook) {
    TempDir book;
    // Finding nothing is a success with an empty value, even if the folder does not exist. The
    // next test shows what counts as a failure.
    for (const std::string& folder : {book.path(), book / "missing"}) {
        const auto found = FindNewestSketch(folder, "TW_", ".ino");
        ASSERT_TRUE(found.ok()) << folder;
        EXPECT_EQ(*found, std::nullopt) << folder;
    }
}

TEST(NewestSketch, ASketchbookThatCannotBeListedNamesTheReason) {
    TempDir book;
    // A path that exists but is a file can't be listed, and that is reported with the system's
    // reason.
    WriteFile(book / "Arduino", "a file, not a folder");
    const auto found = FindNewestSketch(book / "Arduino", "TW_", ".ino");
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.reason(), "Cannot list " + (book / "Arduino") + ": Not a directory.");
}

}  // namespace
