// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/WebBanner.h"

#include <gtest/gtest.h>

#include "support/CrlfText.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingSettingsStore.h"
#include "support/TextEdit.h"
#include "support/WebBannerText.h"

namespace {

// Checks what ReadWebBannerLabels takes from a settings store and what WebBannerLabelBlock prints
// from the result. One test starts from an empty store and pins the reads, their order and the
// default block. The other stores values and compares the whole block with an edited copy of the
// default, so a change to a label outside the edits fails it too.
TEST(WebBanner, NothingStoredGivesTheDefaultLayout) {
    RecordingSettingsStore store;
    const WebBannerLabels labels = ReadWebBannerLabels(store);
    // One id, t1n to t3n, r1n to r8n and the interval make 1 + 3 + 8 + 1 = 13 reads.
    EXPECT_EQ(store.reads.size(), 13u);
    EXPECT_EQ(RecordingSettingsStore::NamesIn(store.reads, "WebBanner"),
              (std::vector<std::string>{"id", "t1n", "t2n", "t3n", "r1n", "r2n", "r3n", "r4n",
                                        "r5n", "r6n", "r7n", "r8n", "interval"}));
    EXPECT_EQ(labels.interval, 180);
    EXPECT_EQ(WebBannerLabelBlock(labels), Crlf(kDefaultWebBannerLabels));
    EXPECT_FALSE(store.written());
}

TEST(WebBanner, StoredNamesArePreparedAndTheIdIsKeptAsStored) {
    struct Case {
        const char* id;
        const char* t1n;
        const char* expectedT1;
    };
    // Each space becomes %20, without trimming, so two spaces still count as a name. A % in a
    // stored value comes out unchanged, and an empty t1n gives "Not Used".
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
        // An empty r8n must replace the default "Sump" rather than fall back to it.
        store.WriteString("WebBanner", "r8n", "");
        store.WriteString("WebBanner", "r4n", "Return Pump");
        store.WriteInt("WebBanner", "interval", 60);
        const WebBannerLabels labels = ReadWebBannerLabels(store);
        EXPECT_EQ(labels.interval, 60);
        EXPECT_EQ(WebBannerLabelBlock(labels),
                  Crlf(Edited(kDefaultWebBannerLabels,
                              {{"id_label[] PROGMEM = \"userid\"",
                                "id_label[] PROGMEM = \"" + std::string(c.id) + "\""},
                               {"probe1_label[] PROGMEM = \"Water\"",
                                "probe1_label[] PROGMEM = \"" + std::string(c.expectedT1) + "\""},
                               {"\"Powerhead%202\"", "\"Return%20Pump\""},
                               {"\"Sump\"", "\"Not Used\""}})));
    }
}

}  // namespace
