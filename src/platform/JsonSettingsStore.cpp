#include "platform/JsonSettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/HomeFolder.h"
#include "platform/PrivateFolder.h"
#include "shell/TextFile.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct JsonSettingsStore::Document {
    Json json = Json::object();
};

struct JsonSettingsStore::Pending {
    std::string section;
    std::string name;
    Json value;
};

namespace {

// Holds the store's advisory lock for as long as it lives.
class StoreLock {
public:
    explicit StoreLock(const std::string& path)
        : fd_(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_;
};

std::string StampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the unreadable file to TWGen.json.corrupt-<stamp>, never over a file
// kept before (a second one in the same second gets a number after the stamp).
std::optional<std::string> SetAside(const std::string& path) {
    const std::string stamped = path + ".corrupt-" + StampNow();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string kept = attempt == 0 ? stamped : stamped + "-" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
            return kept;
        }
        if (errno == EINVAL) {
            // A file system without the flag: check, then move.
            std::error_code error;
            if (fs::exists(kept, error)) {
                continue;
            }
            return ::rename(path.c_str(), kept.c_str()) == 0 ? std::optional(kept) : std::nullopt;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Replaces the file with the text: a private temporary file in the same
// folder, flushed to disk, then renamed over the old one.
bool ReplaceFile(const std::string& path, const std::string& text) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        ok = count > 0;
        done += ok ? static_cast<std::size_t>(count) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void SetValue(Json& json, const std::string& section, const std::string& name, const Json& value) {
    Json& sectionJson = json[section];
    if (!sectionJson.is_object()) {
        sectionJson = Json::object();
    }
    sectionJson[name] = value;
}

const Json* FindValue(const Json& json, std::string_view section, std::string_view name) {
    const auto found = json.find(section);
    if (found == json.end() || !found->is_object()) {
        return nullptr;
    }
    const auto value = found->find(name);
    return value == found->end() ? nullptr : &*value;
}

}  // namespace

JsonSettingsStore::JsonSettingsStore(std::string path)
    : path_(std::move(path)), document_(std::make_unique<Document>()) {
    Load();
}

JsonSettingsStore::~JsonSettingsStore() {
    Flush();
}

std::string JsonSettingsStore::DefaultPath() {
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        config = xdg;
    } else if (const auto home = HomeFolder()) {
        config = *home + "/.config";
    } else {
        config = ".config";
    }
    return config + "/Brackwater/TWGen.json";
}

void JsonSettingsStore::Load() {
    std::error_code error;
    if (!fs::exists(path_, error)) {
        document_->json = Json::object();
        return;
    }
    Json parsed = Json::parse(ReadTextFile(path_), nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        document_->json = std::move(parsed);
        return;
    }
    if (auto kept = SetAside(path_)) {
        setAside_ = std::move(kept);
    }
    document_->json = Json::object();
}

int JsonSettingsStore::ReadInt(std::string_view section, std::string_view name, int fallback) {
    const Json* value = FindValue(document_->json, section, name);
    if (!value || !value->is_number_integer()) {
        return fallback;
    }
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(number) : fallback;
    }
    const auto number = value->get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
}

std::string JsonSettingsStore::ReadString(std::string_view section, std::string_view name,
                                          std::string_view fallback) {
    const Json* value = FindValue(document_->json, section, name);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

bool JsonSettingsStore::WriteInt(std::string_view section, std::string_view name, int value) {
    Document document;
    document.json = value;
    return Write(section, name, document);
}

bool JsonSettingsStore::WriteString(std::string_view section, std::string_view name,
                                    std::string_view value) {
    Document document;
    document.json = std::string(value);
    return Write(section, name, document);
}

bool JsonSettingsStore::Write(std::string_view section, std::string_view name,
                              const Document& value) {
    pending_.push_back({std::string(section), std::string(name), value.json});
    if (batchDepth_ > 0) {
        SetValue(document_->json, pending_.back().section, pending_.back().name, value.json);
        return true;
    }
    return Flush();
}

bool JsonSettingsStore::Flush() {
    std::vector<Pending> pending = std::exchange(pending_, {});
    if (pending.empty()) {
        return true;
    }
    if (!EnsurePrivateFolder(fs::path(path_).parent_path())) {
        return false;
    }
    StoreLock lock(path_);
    Load();
    for (const Pending& write : pending) {
        SetValue(document_->json, write.section, write.name, write.value);
    }
    // Bytes that are not UTF-8 are kept as U+FFFD rather than failing the write.
    return ReplaceFile(path_,
                       document_->json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void JsonSettingsStore::BeginBatch() {
    ++batchDepth_;
}

bool JsonSettingsStore::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return true;
    }
    return Flush();
}

bool JsonSettingsStore::ClearAll() {
    pending_.clear();
    StoreLock lock(path_);
    document_->json = Json::object();
    std::error_code error;
    fs::remove(path_, error);
    return !error;
}

std::optional<std::string> JsonSettingsStore::TakeSetAsidePath() {
    return std::exchange(setAside_, std::nullopt);
}
