// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JsonSettingsStore.h"

#include <fcntl.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/AdvisoryLock.h"
#include "platform/HomeFolder.h"
#include "platform/PosixFileReplacer.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"
#include "platform/SetAsideFile.h"
#include "platform/SettingsDocument.h"
#include "shell/FollowLinks.h"
#include "shell/ReplaceFile.h"

namespace fs = std::filesystem;
using Json = SettingsDocument::Json;

// Holds the settings in memory as a document and saves them by merging queued writes into a fresh
// read of the file. Write queues a Pending; outside a batch Flush runs at once, inside one it
// waits for the outermost EndBatch or the destructor. Flush takes the queue, resolves the links,
// asks for the lock, reloads, applies the queue in order and replaces the file. Reads answer from
// the document alone, so another instance's changes show only after the next reload.
struct JsonSettingsStore::Pending {
    std::string section;
    std::string name;
    Json value;
};

namespace {

// A temporary file left this long by a writer that died is removed.
constexpr auto kStaleAge = std::chrono::minutes(1);

// The lock file beside the file the store's links lead to, opened (and made
// when missing) to be locked: an instance given the link and one given the
// file it leads to take the same lock.
int OpenStoreLock(const std::string& target) {
    // The lock has a file of its own because a save renames a new file over the store, and a lock
    // on the store itself would stay with the replaced inode.
    return ::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// Removes the temporary files that writers who died before their rename left
// beside the file. Only called under the lock, so no live writer's file is
// among them; the age spares a writer that could not take the lock.
void RemoveStaleTemporaries(const std::string& target) {
    const fs::path store(target);
    const std::string storeName = store.filename().string();
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator entry(store.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code fileError;
        const std::string name = entry->path().filename().string();
        // A match is the store's name, a fixed mark and six letters or digits, such as
        // TWGen.json.twgen-a1B2c3. The status is read without following links, so a link with such
        // a name is left alone.
        if (IsReplacementTemporary(name, storeName) &&
            fs::is_regular_file(entry->symlink_status(fileError)) &&
            now - entry->last_write_time(fileError) > kStaleAge && !fileError) {
            fs::remove(entry->path(), fileError);
        }
    }
}

}  // namespace

JsonSettingsStore::JsonSettingsStore(std::string path, Access access)
    : path_(std::move(path)), access_(access), document_(std::make_unique<SettingsDocument>()) {
    // When the links cannot be followed, a writable store starts empty without a flag, and its
    // later writes return false from Flush.
    if (const auto target = FollowLinks(path_)) {
        // A missing file is an empty store, with nothing to open.
        if (target->status.type() != fs::file_type::not_found) {
            Load(target->path);
        }
    } else if (access_ == Access::ReadOnly) {
        ignoredUnreadable_ = true;
    }
}

JsonSettingsStore::~JsonSettingsStore() {
    // Saves what a batch left open still has queued; with an empty queue this touches no file.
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

void JsonSettingsStore::Load(const std::string& target) {
    RegularFile file = ReadRegularFile(target, SettingsDocument::kMaxFileBytes);
    *document_ = SettingsDocument();
    // The document was emptied just before, so values do not linger in memory once another
    // instance has removed the file.
    if (file.result == RegularFile::Result::Missing) {
        return;
    }
    if (file.result == RegularFile::Result::Read) {
        if (auto parsed = SettingsDocument::Parse(file.text)) {
            *document_ = std::move(*parsed);
            return;
        }
    }
    // Reached both when the read failed or was too large and when the text did not parse. The
    // document stays empty in either case.
    if (access_ == Access::ReadOnly) {
        ignoredUnreadable_ = true;
    } else if (auto kept = SetAsideFile(target)) {
        setAside_ = std::move(kept);
    }
}

int JsonSettingsStore::ReadInt(std::string_view section, std::string_view name, int fallback) {
    const Json* value = document_->Find(section, name);
    if (!value || !value->is_number_integer()) {
        return fallback;
    }
    // Unsigned and signed values are checked in their own types, so neither is converted before
    // its range is known. With a 32-bit int, 3000000000 is above INT_MAX (2147483647) and gives
    // the fallback, not a wrapped negative number.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(number) : fallback;
    }
    const auto number = value->get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
}

std::string JsonSettingsStore::ReadString(std::string_view section, std::string_view name,
                                          std::string_view fallback) {
    const Json* value = document_->Find(section, name);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

bool JsonSettingsStore::WriteInt(std::string_view section, std::string_view name, int value) {
    return Write({std::string(section), std::string(name), value});
}

bool JsonSettingsStore::WriteString(std::string_view section, std::string_view name,
                                    std::string_view value) {
    return Write({std::string(section), std::string(name), std::string(value)});
}

bool JsonSettingsStore::Write(Pending write) {
    if (access_ == Access::ReadOnly) {
        return false;
    }
    pending_.push_back(std::move(write));
    // Inside a batch the value also goes into the document, so reads see it before it is saved. It
    // must stay queued as well, because the reload in Flush discards the document. True here means
    // queued, not yet on disk.
    if (batchDepth_ > 0) {
        const Pending& last = pending_.back();
        document_->Set(last.section, last.name, last.value);
        return true;
    }
    return Flush();
}

bool JsonSettingsStore::Flush() {
    // The queue is taken whole before any step can fail, so a later flush does not repeat these
    // writes.
    std::vector<Pending> pending = std::exchange(pending_, {});
    if (pending.empty()) {
        return true;
    }
    if (!EnsurePrivateFolder(fs::path(path_).parent_path())) {
        return false;
    }
    const auto target = FollowLinks(path_);
    if (!target) {
        return false;
    }
    const AdvisoryLock lock(OpenStoreLock(target->path));
    RemoveStaleTemporaries(target->path);
    // The reload picks up what other instances saved since the last read, and the queued values go
    // on top. If another wrote a=1 and this one queued b=2, the file gets both; for the same name
    // the queued value wins.
    Load(target->path);
    for (const Pending& write : pending) {
        document_->Set(write.section, write.name, write.value);
    }
    PosixFileReplacer files;
    return ReplaceFile(files, *target, document_->Text(), FileAccess::Private).ok();
}

void JsonSettingsStore::BeginBatch() {
    ++batchDepth_;
}

bool JsonSettingsStore::EndBatch() {
    // Only the outermost end saves: at depth 2 the first call drops to 1 and returns, the second
    // reaches 0 and flushes. An end without a begin is ignored, so the depth never goes below
    // zero.
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return true;
    }
    return Flush();
}

bool JsonSettingsStore::ClearAll() {
    if (access_ == Access::ReadOnly) {
        return false;
    }
    // Queued writes are dropped too, or the end of an open batch would bring them back after the
    // clearing.
    pending_.clear();
    const auto target = FollowLinks(path_);
    if (!target) {
        return false;
    }
    const AdvisoryLock lock(OpenStoreLock(target->path));
    RemoveStaleTemporaries(target->path);
    *document_ = SettingsDocument();
    std::error_code error;
    fs::remove(target->path, error);
    // Removing a file that is not there sets no error, so clearing an absent store succeeds.
    return !error;
}

std::vector<StoredValue> JsonSettingsStore::ReadAll() {
    return document_->Values();
}

std::optional<std::string> JsonSettingsStore::TakeSetAsidePath() {
    return std::exchange(setAside_, std::nullopt);
}

bool JsonSettingsStore::TakeIgnoredUnreadable() {
    return std::exchange(ignoredUnreadable_, false);
}
