// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsStore.h"

#include "shell/Prompter.h"

// Groups store writes into one batch and remembers whether any of them failed. The constructor
// opens the batch, the write methods pass values on to the store, and End closes it and gives the
// combined result. The destructor closes a batch that End never reached, where the result can no
// longer be told. Apart from batches, a store that was unreadable when opened is reported through
// its give-once queries.
SettingsBatch::~SettingsBatch() {
    if (!ended_) {
        static_cast<void>(store_.EndBatch());
    }
}

void SettingsBatch::WriteInt(std::string_view section, std::string_view name, int value) {
    // The store call stands first so that an earlier failure does not skip this write; once false,
    // written_ stays false.
    written_ = store_.WriteInt(section, name, value) && written_;
}

void SettingsBatch::WriteString(std::string_view section, std::string_view name,
                                std::string_view value) {
    written_ = store_.WriteString(section, name, value) && written_;
}

bool SettingsBatch::End() {
    // Set before the call, so the destructor does not end the batch a second time.
    ended_ = true;
    // EndBatch runs first because the store must leave the batch even after a failed write.
    return store_.EndBatch() && written_;
}

void ReportSetAsideStore(SettingsStore& store, Prompter& prompter) {
    if (const auto kept = store.TakeSetAsidePath()) {
        prompter.Inform(
            "The saved settings could not be read, so TWGen starts with its defaults.\n\n"
            "The unreadable file was kept as:\n\n" +
            *kept);
    }
    if (store.TakeIgnoredUnreadable()) {
        prompter.Inform("The settings file " + store.Location() +
                        " cannot be read; it is ignored for this run.");
    }
}
