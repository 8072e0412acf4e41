// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the settings file, reads and writes values the way
// the store does, and checks that the written text reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/SettingsDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto document = SettingsDocument::Parse(text);
    if (!document) {
        return 0;
    }
    // Look-ups of names the file may or may not hold, of either kind.
    for (const char* section : {"", "Features", "Main Relay", "WifiPassword"}) {
        for (const char* name : {"RegistrySavePrompt", "Port1", "password", ""}) {
            const auto* value = document->Find(section, name);
            if (value && value->is_number_integer()) {
                value->get<std::int64_t>();
            } else if (value && value->is_string()) {
                // Escapes only ever shorten the text.
                Check(value->get<std::string>().size() <= size);
            }
        }
    }
    document->Set("Main Relay", "Port1", 5);
    document->Set("WifiPassword", "username", std::string(text.substr(0, 16)));
    const std::string written = document->Text();

    const auto again = SettingsDocument::Parse(written);
    Check(again.has_value());
    Check(again->Text() == written);
    const auto* port = again->Find("Main Relay", "Port1");
    Check(port && port->is_number_integer() && port->get<int>() == 5);
    const auto* user = again->Find("WifiPassword", "username");
    Check(user && user->is_string());
    return 0;
}
