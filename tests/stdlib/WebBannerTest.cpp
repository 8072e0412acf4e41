#include "stdlib/WebBanner.h"

#include <gtest/gtest.h>

#include "support/MemorySettingsStore.h"
#include "support/RecordingSettingsStore.h"

namespace {

// The label block for the id and the eleven names as the banner sends them.
std::string Block(const std::string& id, const std::array<std::string, 11>& names) {
    std::string block = "prog_char id_label[] PROGMEM = \"" + id + "\";\r\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string label =
            i < 3 ? "probe" + std::to_string(i + 1) : "relay" + std::to_string(i - 2);
        block += "prog_char " + label + "_label[] PROGMEM = \"" + names[i] + "\";\r\n";
    }
    return block +
           "PROGMEM const char *webbanner_items[] = {\r\n"
           "    id_label, probe1_label, probe2_label, probe3_label, relay1_label, "
           "relay2_label,\r\n"
           "\trelay3_label, relay4_label, relay5_label, relay6_label, relay7_label, "
           "relay8_label};\r\n";
}

TEST(WebBanner, NothingStoredGivesTheDefaultLayout) {
    RecordingSettingsStore store;
    const WebBannerLabels labels = ReadWebBannerLabels(store);
    EXPECT_EQ(store.reads.size(), 13u);
    EXPECT_EQ(RecordingSettingsStore::NamesIn(store.reads, "WebBanner"),
              (std::vector<std::string>{"id", "t1n", "t2n", "t3n", "r1n", "r2n", "r3n", "r4n",
                                        "r5n", "r6n", "r7n", "r8n", "interval"}));
    EXPECT_EQ(labels.interval, 180);
    EXPECT_EQ(WebBannerLabelBlock(labels),
              "prog_char id_label[] PROGMEM = \"userid\";\r\n"
              "prog_char probe1_label[] PROGMEM = \"Water\";\r\n"
              "prog_char probe2_label[] PROGMEM = \"Room\";\r\n"
              "prog_char probe3_label[] PROGMEM = \"Not Used\";\r\n"
              "prog_char relay1_label[] PROGMEM = \"ATO\";\r\n"
              "prog_char relay2_label[] PROGMEM = \"Actinic\";\r\n"
              "prog_char relay3_label[] PROGMEM = \"Halide\";\r\n"
              "prog_char relay4_label[] PROGMEM = \"Powerhead%202\";\r\n"
              "prog_char relay5_label[] PROGMEM = \"Powerhead%201\";\r\n"
              "prog_char relay6_label[] PROGMEM = \"Chiller\";\r\n"
              "prog_char relay7_label[] PROGMEM = \"Heater\";\r\n"
              "prog_char relay8_label[] PROGMEM = \"Sump\";\r\n"
              "PROGMEM const char *webbanner_items[] = {\r\n"
              "    id_label, probe1_label, probe2_label, probe3_label, relay1_label, "
              "relay2_label,\r\n"
              "\trelay3_label, relay4_label, relay5_label, relay6_label, relay7_label, "
              "relay8_label};\r\n");
    EXPECT_FALSE(store.written());
}

TEST(WebBanner, StoredNamesArePreparedAndTheIdIsKeptAsStored) {
    struct Case {
        const char* id;
        const char* t1n;
        const char* expectedT1;
    };
    const Case cases[] = {
        {"", "  ", "%20%20"},
        {"my tank id", " Sump Return ", "%20Sump%20Return%20"},
        {"%s%d", "100%s", "100%s"},
        {"reef", "", "Not Used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MemorySettingsStore store;
        store.WriteString("WebBanner", "id", c.id);
        store.WriteString("WebBanner", "t1n", c.t1n);
        store.WriteString("WebBanner", "r8n", "");
        store.WriteString("WebBanner", "r4n", "Return Pump");
        store.WriteInt("WebBanner", "interval", 60);
        const WebBannerLabels labels = ReadWebBannerLabels(store);
        EXPECT_EQ(labels.interval, 60);
        EXPECT_EQ(WebBannerLabelBlock(labels),
                  Block(c.id, {c.expectedT1, "Room", "Not Used", "ATO", "Actinic", "Halide",
                               "Return%20Pump", "Powerhead%201", "Chiller", "Heater", "Not Used"}));
    }
}

}  // namespace
