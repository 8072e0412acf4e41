#include "cli/HeadlessServices.h"

HeadlessServices::HeadlessServices(Services& program)
    : store_(program.store), services_{store_,         program.prompter, program.clock,
                                       launcher_,      program.folders,  program.secrets,
                                       program.serial, program.runner,   program.checks} {}

int HeadlessServices::ReadOnlyStore::ReadInt(std::string_view section, std::string_view name,
                                             int fallback) {
    return store_.ReadInt(section, name, fallback);
}

bool HeadlessServices::ReadOnlyStore::WriteInt(std::string_view, std::string_view, int) {
    return false;
}

std::string HeadlessServices::ReadOnlyStore::ReadString(std::string_view section,
                                                        std::string_view name,
                                                        std::string_view fallback) {
    return store_.ReadString(section, name, fallback);
}

bool HeadlessServices::ReadOnlyStore::WriteString(std::string_view, std::string_view,
                                                  std::string_view) {
    return false;
}

bool HeadlessServices::ReadOnlyStore::ClearAll() {
    return false;
}

std::vector<StoredValue> HeadlessServices::ReadOnlyStore::ReadAll() {
    return store_.ReadAll();
}

std::string HeadlessServices::ReadOnlyStore::Location() const {
    return store_.Location();
}

std::optional<std::string> HeadlessServices::ReadOnlyStore::TakeSetAsidePath() {
    return store_.TakeSetAsidePath();
}

bool HeadlessServices::ReadOnlyStore::TakeIgnoredUnreadable() {
    return store_.TakeIgnoredUnreadable();
}

bool HeadlessServices::NoLauncher::Start(const std::string&, const std::vector<std::string>&,
                                         const std::string&) {
    return false;
}
