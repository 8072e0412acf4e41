#include "shell/SettingsStore.h"

#include "shell/Prompter.h"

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
