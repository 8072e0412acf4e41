// SPDX-License-Identifier: GPL-3.0-or-later
#include "adapters/JsonSettingsExportCodec.h"

#include <gtest/gtest.h>

#include "support/ExportedValues.h"

namespace {

// Checks the codec that turns a SettingsExport into JSON text and back. One test compares the
// written text character by character and then parses that same text, so both directions are held
// to one layout. The others feed Parse hand-written texts: some that must be refused with a fault
// kind, and some that parse although parts of them are not usable settings. A parse result is read
// through its arrow only after ok() has held; a refused one is read through reason().
TEST(JsonSettingsExportCodec, WritesTheExportAndReadsItBack) {
    SettingsExport content;
    content.format = "TWGen settings";
    content.formatVersion = 1;
    content.programVersion = "1.2.2.171";
    content.hasSections = true;
    content.values = {ExportedInteger("", "RegistrySavePrompt", 2),
                      ExportedInteger("Main Relay", "Port2", 337),
                      ExportedText("WebBanner", "id", "reef \"tank\" °")};
    JsonSettingsExportCodec codec;
    const std::string text = codec.Text(content);
    EXPECT_EQ(text, R"({
  "format": "TWGen settings",
  "formatVersion": 1,
  "programVersion": "1.2.2.171",
  "sections": {
    "": {
      "RegistrySavePrompt": 2
    },
    "Main Relay": {
      "Port2": 337
    },
    "WebBanner": {
      "id": "reef \"tank\" °"
    }
  }
}
)");
    const ExportParse parsed = codec.Parse(text);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->format, content.format);
    EXPECT_EQ(parsed->formatVersion, 1);
    EXPECT_EQ(parsed->programVersion, content.programVersion);
    EXPECT_TRUE(parsed->hasSections);
    // The sections come back as one flat list in the order they stand in the text, so index 1 is
    // Port2 and index 2 the banner's id. The fatal check guards the indexing below.
    ASSERT_EQ(parsed->values.size(), 3u);
    EXPECT_EQ(parsed->values[1].section, "Main Relay");
    EXPECT_EQ(parsed->values[1].integer, 337);
    EXPECT_EQ(parsed->values[2].text, "reef \"tank\" °");
}

TEST(JsonSettingsExportCodec, TellsWhyATextIsNoExport) {
    JsonSettingsExportCodec codec;
    const ExportParse truncated = codec.Parse(R"({"format": "TWGen settings", "sect)");
    ASSERT_FALSE(truncated.ok());
    EXPECT_EQ(truncated.reason().kind, ExportFault::Kind::NotJson);
    EXPECT_EQ(truncated.reason().byte, 35u);  // the end, just past the 34 bytes
    EXPECT_EQ(codec.Parse("").reason().kind, ExportFault::Kind::NotJson);
    EXPECT_EQ(codec.Parse("TWGen").reason().kind, ExportFault::Kind::NotJson);
    const ExportParse array = codec.Parse("[1, 2]");
    ASSERT_FALSE(array.ok());
    EXPECT_EQ(array.reason().kind, ExportFault::Kind::NotAnObject);
    EXPECT_EQ(array.reason().holds, "a list");
    EXPECT_EQ(codec.Parse("\"text\"").reason().holds, "a text");
    // The brackets balance, so the text is well-formed JSON and only its depth of 100000 lists can
    // be the reason for refusing it.
    EXPECT_EQ(codec.Parse(R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}")
                  .reason()
                  .kind,
              ExportFault::Kind::TooDeep);
    const ExportParse noSections =
        codec.Parse(R"({"format": "TWGen settings", "formatVersion": 1})");
    ASSERT_TRUE(noSections.ok());
    // Missing sections are no parse fault; this flag is how a caller learns of them.
    EXPECT_FALSE(noSections->hasSections);
}

TEST(JsonSettingsExportCodec, ValuesOfOtherKindsAreNamed) {
    JsonSettingsExportCodec codec;
    // 18446744073709551615 is above the largest signed 64-bit number, 9223372036854775807, so "f"
    // is kept as its digits. -9000000000 does not fit 32 bits but is still an integer.
    const ExportParse parsed = codec.Parse(R"({"formatVersion": "1", "sections": {
        "Main Relay": {"a": 1.5, "b": true, "c": null, "d": [1], "e": {}, "f": 18446744073709551615,
                       "g": -9000000000},
        "Broken": 5}})");
    ASSERT_TRUE(parsed.ok());
    // A version given as text counts as 0 and does not fail the parse.
    EXPECT_EQ(parsed->formatVersion, 0);
    EXPECT_EQ(parsed->badSections, std::vector<std::string>{"Broken"});
    std::vector<std::string> texts;
    for (const ExportedValue& value : parsed->values) {
        texts.push_back(value.kind == ExportedValue::Kind::Other
                            ? value.name + " other " + value.text
                            : value.name + " integer " + std::to_string(value.integer));
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"a other 1.5", "b other true", "c other null",
                                        "d other a list", "e other an object",
                                        "f other 18446744073709551615", "g integer -9000000000"}));
}

}  // namespace
