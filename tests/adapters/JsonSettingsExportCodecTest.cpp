/*
 * Pins down the JSON form of a settings export from both sides. Text turns a filled SettingsExport
 * into exact text, and Parse gives back an ExportParse whose fault says whether the text could be
 * read as an export object and whose content holds what was found. Faults cover the text as a
 * whole, while a value or section of the wrong kind leaves the fault at None and is recorded in
 * the content.
 */
#include "adapters/JsonSettingsExportCodec.h"

#include <gtest/gtest.h>

#include "support/ExportedValues.h"

namespace {

TEST(JsonSettingsExportCodec, WritesTheExportAndReadsItBack) {
    SettingsExport content;
    content.format = "TWGen settings";
    content.formatVersion = 1;
    content.programVersion = "1.2.2.171";
    content.hasSections = true;
    // The empty section name gets an object of its own, and the quotes in the last value must come
    // out escaped while the degree sign stays as it is.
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
    ASSERT_EQ(parsed.fault, ExportParse::Fault::None);
    EXPECT_EQ(parsed.content.format, content.format);
    EXPECT_EQ(parsed.content.formatVersion, 1);
    EXPECT_EQ(parsed.content.programVersion, content.programVersion);
    EXPECT_TRUE(parsed.content.hasSections);
    // ASSERT stops the test on a wrong count, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(parsed.content.values.size(), 3u);
    EXPECT_EQ(parsed.content.values[1].section, "Main Relay");
    EXPECT_EQ(parsed.content.values[1].integer, 337);
    EXPECT_EQ(parsed.content.values[2].text, "reef \"tank\" °");
}

TEST(JsonSettingsExportCodec, TellsWhyATextIsNoExport) {
    JsonSettingsExportCodec codec;
    const ExportParse truncated = codec.Parse(R"({"format": "TWGen settings", "sect)");
    EXPECT_EQ(truncated.fault, ExportParse::Fault::NotJson);
    EXPECT_EQ(truncated.faultByte, 35u);  // the end, just past the 34 bytes
    EXPECT_EQ(codec.Parse("").fault, ExportParse::Fault::NotJson);
    EXPECT_EQ(codec.Parse("TWGen").fault, ExportParse::Fault::NotJson);
    const ExportParse array = codec.Parse("[1, 2]");
    EXPECT_EQ(array.fault, ExportParse::Fault::NotAnObject);
    EXPECT_EQ(array.kind, "a list");
    EXPECT_EQ(codec.Parse("\"text\"").kind, "a text");
    // The brackets balance, so this is well-formed JSON; nesting 100000 deep gets a fault of its
    // own instead of NotJson.
    EXPECT_EQ(
        codec.Parse(R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}").fault,
        ExportParse::Fault::TooDeep);
    const ExportParse noSections =
        codec.Parse(R"({"format": "TWGen settings", "formatVersion": 1})");
    EXPECT_EQ(noSections.fault, ExportParse::Fault::None);
    EXPECT_FALSE(noSections.content.hasSections);
}

TEST(JsonSettingsExportCodec, ValuesOfOtherKindsAreNamed) {
    JsonSettingsExportCodec codec;
    // f is 2^64 - 1, too large for a signed 64-bit integer, so it is kept as text; g does not fit
    // in 32 bits and must still arrive as an integer.
    const ExportParse parsed = codec.Parse(R"({"formatVersion": "1", "sections": {
        "Main Relay": {"a": 1.5, "b": true, "c": null, "d": [1], "e": {}, "f": 18446744073709551615,
                       "g": -9000000000},
        "Broken": 5}})");
    ASSERT_EQ(parsed.fault, ExportParse::Fault::None);
    // The text "1" is not taken as the number 1: the version reads as 0, with no fault.
    EXPECT_EQ(parsed.content.formatVersion, 0);
    EXPECT_EQ(parsed.content.badSections, std::vector<std::string>{"Broken"});
    std::vector<std::string> texts;
    for (const ExportedValue& value : parsed.content.values) {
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
