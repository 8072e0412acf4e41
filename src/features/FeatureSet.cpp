// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureSet.h"

#include <climits>

#include "shell/SettingsStore.h"

namespace {

// Keeps the user's feature choices and carries them between the settings section, the defines read
// from a header and the define lines for a new one. Single flags are read and set through Flag and
// SetFlag, which let the catalogue check the number before it becomes an index. A header import
// needs ClearForImport first, because ApplyDefine can turn features on but not off. Both counts
// are brought into range as they come in, so saving and BuildDefineList write them unchecked.
// Carried-through defines stand apart: ApplyDefine collects them, and neither the settings nor
// BuildDefineList includes them.
constexpr std::string_view kCustomMenuEntriesDefine = "CUSTOM_MENU_ENTRIES";
constexpr std::string_view kExpansionModulesDefine = "InstalledRelayExpansionModules";
constexpr std::string_view kCustomMenuEntriesValue = "CustomMenuEntries";
constexpr std::string_view kExpansionModulesValue = "ExpRelayQty";

bool IsCarriedThrough(std::string_view name) {
    return name == "WDT_FORCE" || name == "__PLUS_SPECIAL_WIFI__";
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer as a C program reads one: leading white space, an
// optional sign, the digits up to the first other character; no digits is 0.
// Values beyond int saturate, so they stay out of every range.
int ParseCount(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Once the value passes INT_MAX, further digits are skipped over but no longer added, so
        // the long long cannot overflow. "99999999999" stops growing at 9999999999 after ten
        // digits and is returned as INT_MAX.
        if (value <= INT_MAX) {
            value = value * 10 + (text[at] - '0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool InCustomMenuRange(int count) {
    return count >= 1 && count <= FeatureSet::kMaxCustomMenuEntries;
}

bool InExpansionRange(int count) {
    return count >= 0 && count <= FeatureSet::kMaxExpansionRelays;
}

}  // namespace

FeatureSet::FeatureSet() {
    ResetToDefaults();
}

std::string_view FeatureSet::DefineName(int number) {
    const FeatureEntry* entry = FindFeature(number);
    return entry ? entry->defineName : std::string_view{};
}

std::string_view FeatureSet::Description(int number) {
    const FeatureEntry* entry = FindFeature(number);
    return entry ? entry->description : std::string_view{};
}

int FeatureSet::Flag(int number) const {
    return FindFeature(number) ? flags_[static_cast<std::size_t>(number - 1)] : 0;
}

void FeatureSet::SetFlag(int number, int value) {
    if (FindFeature(number)) {
        flags_[static_cast<std::size_t>(number - 1)] = value;
    }
}

void FeatureSet::SetCustomMenuEntryCount(int count) {
    customMenuEntries_ = InCustomMenuRange(count) ? count : kDefaultCustomMenuEntries;
}

void FeatureSet::SetExpansionRelayCount(int count) {
    expansionRelays_ = InExpansionRange(count) ? count : 0;
    // The flag follows the accepted count, not the one passed in: 9 is out of range, becomes 0 and
    // turns RelayExp off.
    Set(Feature::RelayExp, expansionRelays_ > 0);
}

void FeatureSet::ResetToDefaults() {
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        SetFlag(entry.number, entry.defaultOn ? 1 : 0);
    }
    customMenuEntries_ = kDefaultCustomMenuEntries;
    expansionRelays_ = 0;
}

void FeatureSet::ClearForImport() {
    flags_.fill(0);
    // A header without a CUSTOM_MENU_ENTRIES line therefore ends with 1 entry, while one that
    // gives 12 ends with 6 through SetCustomMenuEntryCount.
    customMenuEntries_ = 1;
    expansionRelays_ = 0;
}

void FeatureSet::ApplyDefine(std::string_view name, std::string_view value) {
    // The mere presence of a define turns its feature on, whatever its value: WDT with the value
    // "0" still sets flag 19.
    if (const int number = FeatureNumberOf(name); number != 0) {
        SetFlag(number, 1);
    }
    if (IsCarriedThrough(name)) {
        unrecognizedDefines_ += "#define ";
        unrecognizedDefines_ += name;
        unrecognizedDefines_ += "\r\n";
    } else if (name == kExpansionModulesDefine) {
        const int count = ParseCount(value);
        // Sets the count directly, since SetExpansionRelayCount would also change RelayExp. In a
        // header that feature has its own define, so the two may come in either order.
        expansionRelays_ = InExpansionRange(count) ? count : 0;
    } else if (name == "PWMExpansion" || name == "PWMExpansionRelay") {
        Set(Feature::PWMEXPANSION, true);
    } else if (name == kCustomMenuEntriesDefine) {
        SetCustomMenuEntryCount(ParseCount(value));
    }
}

void FeatureSet::ClearRelayDerived() {
    for (const Feature feature : kRelayDerivedFeatures) {
        Set(feature, false);
    }
}

void FeatureSet::LoadFromSettings(SettingsStore& store) {
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        SetFlag(entry.number, store.ReadInt(kSection, entry.defineName, entry.defaultOn ? 1 : 0));
    }
    SetCustomMenuEntryCount(
        store.ReadInt(kSection, kCustomMenuEntriesValue, kDefaultCustomMenuEntries));
    // Has to follow the loop, because it overrides the RelayExp flag read there: a stored RelayExp
    // of 1 with ExpRelayQty 0 loads as off.
    SetExpansionRelayCount(store.ReadInt(kSection, kExpansionModulesValue, 0));
}

bool FeatureSet::SaveToSettings(SettingsStore& store) const {
    SettingsBatch batch(store);
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        batch.WriteInt(kSection, entry.defineName, Flag(entry.number));
    }
    batch.WriteInt(kSection, kCustomMenuEntriesValue, customMenuEntries_);
    batch.WriteInt(kSection, kExpansionModulesValue, expansionRelays_);
    return batch.End();
}

StoredSectionRules FeatureSet::StoredRules() {
    StoredSectionRules rules{std::string(kSection), {}};
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        rules.values.push_back({std::string(entry.defineName)});
    }
    rules.values.push_back(
        {std::string(kCustomMenuEntriesValue), StoredKind::Integer, 1, kMaxCustomMenuEntries});
    rules.values.push_back(
        {std::string(kExpansionModulesValue), StoredKind::Integer, 0, kMaxExpansionRelays});
    return rules;
}

std::string FeatureSet::BuildDefineList() const {
    std::string text;
    for (const FeatureEntry& entry : FeatureCatalogue()) {
        if (!IsOn(entry.number)) {
            continue;
        }
        text += "#define ";
        text += entry.defineName;
        text += "\r\n";
        // With RelayExp on and 3 modules, "#define InstalledRelayExpansionModules 3" follows its
        // line. With the flag off the loop has already moved on, so the count is left out even if
        // it is above 0.
        if (entry.number == FeatureNumber(Feature::RelayExp)) {
            text += "#define " + std::string(kExpansionModulesDefine) + " " +
                    std::to_string(expansionRelays_) + "\r\n";
        } else if (entry.number == FeatureNumber(Feature::CUSTOM_MENU)) {
            text += "#define " + std::string(kCustomMenuEntriesDefine) + " " +
                    std::to_string(customMenuEntries_) + "\r\n";
        }
    }
    return text;
}
