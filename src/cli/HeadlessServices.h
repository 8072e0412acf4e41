#pragma once

#include "shell/Services.h"

// The services of a headless run: those of the program, except that the
// settings store is only read and the IDE is never started, whatever a
// generator asks for. Tools the setup check asks run as they would in the
// window.
class HeadlessServices {
public:
    explicit HeadlessServices(Services& program);

    Services& services() { return services_; }

private:
    class ReadOnlyStore : public SettingsStore {
    public:
        explicit ReadOnlyStore(SettingsStore& store) : store_(store) {}

        int ReadInt(std::string_view section, std::string_view name, int fallback) override;
        bool WriteInt(std::string_view section, std::string_view name, int value) override;
        std::string ReadString(std::string_view section, std::string_view name,
                               std::string_view fallback) override;
        bool WriteString(std::string_view section, std::string_view name,
                         std::string_view value) override;
        bool ClearAll() override;
        std::vector<StoredValue> ReadAll() override;
        std::string Location() const override;
        std::optional<std::string> TakeSetAsidePath() override;
        bool TakeIgnoredUnreadable() override;

    private:
        SettingsStore& store_;
    };

    class NoLauncher : public ProcessLauncher {
    public:
        bool Start(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& workingFolder) override;
    };

    ReadOnlyStore store_;
    NoLauncher launcher_;
    Services services_;
};
