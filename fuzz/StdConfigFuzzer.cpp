// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the Standard Libraries settings from any saved values, reads the page
// fields back through the range check and switches the unit both ways.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/Prompter.h"
#include "shell/SettingsStore.h"
#include "stdlib/StdConfig.h"
#include "stdlib/StdPageFields.h"
#include "stdlib/WebBanner.h"

namespace {

// Answers each read from the next bytes: a missing value, an integer or a text.
class ByteStore : public SettingsStore {
public:
    // The store keeps the pointer and copies nothing, so the input buffer has to outlive it.
    ByteStore(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The first byte chooses: even gives the fallback, as if nothing were saved, and odd builds an
    // integer from the next four bytes, highest first. The bytes 01 00 00 01 2C give 300.
    int ReadInt(std::string_view, std::string_view, int fallback) override {
        if (Take() % 2 == 0) {
            return fallback;
        }
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            // Shifting as unsigned lets the top bit be set without signed overflow, so four FF
            // bytes give -1.
            value = static_cast<int>(static_cast<unsigned>(value) << 8 | Take());
        }
        return value;
    }
    bool WriteInt(std::string_view, std::string_view, int) override { return true; }
    std::string ReadString(std::string_view, std::string_view, std::string_view fallback) override {
        // The remainder tells three cases apart: 0 gives the fallback, 1 a saved but empty text,
        // and 2 to 23 a text of one character less, so at most 22.
        const std::size_t length = Take() % 24;
        if (length == 0) {
            return std::string(fallback);
        }
        std::string text;
        for (std::size_t i = 1; i < length; ++i) {
            text += static_cast<char>(Take());
        }
        return text;
    }
    bool WriteString(std::string_view, std::string_view, std::string_view) override { return true; }
    bool ClearAll() override { return true; }
    // What was written is not kept, so nothing is there to list.
    std::vector<StoredValue> ReadAll() override { return {}; }
    std::string Location() const override { return "fuzz"; }

    // Views the bytes not yet taken without using them up; a later read starts at the same place.
    std::string_view Rest() const {
        return {reinterpret_cast<const char*>(data_ + used_), size_ - used_};
    }

private:
    // Past the end each byte reads as 0, which makes ReadInt and ReadString return their
    // fallbacks. used_ stops at size_, so the subtraction in Rest cannot wrap.
    std::uint8_t Take() { return used_ < size_ ? data_[used_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// Declines every question and file choice, so a run never waits for a person.
class SilentPrompter : public Prompter {
public:
    void Show(std::string_view, MessageIcon) override {}
    bool Ask(std::string_view, MessageIcon) override { return false; }
    Answer AskYesNoCancel(std::string_view, MessageIcon) override { return Answer::Cancel; }
    std::optional<std::string> ChooseFileToOpen(const FileOpenRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFileToSave(const FileSaveRequest&) override {
        return std::nullopt;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteStore store(data, size);
    SilentPrompter prompter;
    StdConfig config;
    config.LoadSaved(store, prompter);
    StdPageFields fields = PageFieldsOf(config);
    // Taken after LoadSaved, so the field holds what the loading left over, as raw text that need
    // not be a number.
    fields.numbers[0] = std::string(store.Rest());
    ReadPageFields(fields, config, prompter);
    config.ChangeUnit(TemperatureUnit::Celsius);
    config.ChangeUnit(TemperatureUnit::Fahrenheit);
    WebBannerLabelBlock(ReadWebBannerLabels(store));
    return 0;
}
