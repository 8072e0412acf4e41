// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/WebBanner.h"

#include "shell/SettingsStore.h"

namespace {

// The position in these tables is the position in the probes and relays arrays. The reading loops
// are bounded by those arrays, so a table must have at least as many names as its array has
// elements.
constexpr const char* kProbeValues[] = {"t1n", "t2n", "t3n"};
constexpr const char* kRelayValues[] = {"r1n", "r2n", "r3n", "r4n", "r5n", "r6n", "r7n", "r8n"};

std::string LabelLine(std::string_view label, std::string_view text) {
    // For the label "id" and the text "userid" this gives prog_char id_label[] PROGMEM = "userid";
    // followed by CR LF.
    std::string line = "prog_char ";
    line += label;
    line += "_label[] PROGMEM = \"";
    line += text;
    line += "\";\r\n";
    return line;
}

}  // namespace

WebBannerLabels ReadWebBannerLabels(SettingsStore& store) {
    WebBannerLabels labels;
    labels.id = store.ReadString(kWebBannerSection, "id", labels.id);
    for (std::size_t i = 0; i < labels.probes.size(); ++i) {
        labels.probes[i] = store.ReadString(kWebBannerSection, kProbeValues[i], labels.probes[i]);
    }
    for (std::size_t i = 0; i < labels.relays.size(); ++i) {
        labels.relays[i] = store.ReadString(kWebBannerSection, kRelayValues[i], labels.relays[i]);
    }
    labels.interval = store.ReadInt(kWebBannerSection, "interval", labels.interval);
    return labels;
}

StoredSectionRules WebBannerRules() {
    // The rules name the same values in the same order as ReadWebBannerLabels reads them; a value
    // added there needs its rule here too.
    StoredSectionRules rules{std::string(kWebBannerSection), {{"id", StoredKind::Text}}};
    for (const char* name : kProbeValues) {
        rules.values.push_back({name, StoredKind::Text});
    }
    for (const char* name : kRelayValues) {
        rules.values.push_back({name, StoredKind::Text});
    }
    rules.values.push_back({"interval"});
    return rules;
}

std::string PrepareBannerName(std::string_view name) {
    if (name.empty()) {
        // The third probe has an empty default, so it comes out this way unless the store names
        // it.
        return "Not Used";
    }
    std::string prepared;
    for (const char c : name) {
        if (c == ' ') {
            // "Powerhead 2" becomes "Powerhead%202"; characters other than the space pass through
            // unchanged.
            prepared += "%20";
        } else {
            prepared += c;
        }
    }
    return prepared;
}

std::string WebBannerLabelBlock(const WebBannerLabels& labels) {
    std::string block = LabelLine("id", labels.id);
    for (std::size_t i = 0; i < labels.probes.size(); ++i) {
        // Arrays count from 0 and the sketch from 1, so probes[0] defines probe1_label.
        block += LabelLine("probe" + std::to_string(i + 1), PrepareBannerName(labels.probes[i]));
    }
    for (std::size_t i = 0; i < labels.relays.size(); ++i) {
        block += LabelLine("relay" + std::to_string(i + 1), PrepareBannerName(labels.relays[i]));
    }
    // The table refers to the labels defined above, so it has to come last. Its names are fixed
    // text: changing the number of probes or relays means changing this list as well.
    block +=
        "PROGMEM const char *webbanner_items[] = {\r\n"
        "    id_label, probe1_label, probe2_label, probe3_label, relay1_label, relay2_label,\r\n"
        "\trelay3_label, relay4_label, relay5_label, relay6_label, relay7_label, "
        "relay8_label};\r\n";
    return block;
}
