/*
 * Holds the preferences in memory and rewrites the whole file when they change. Construction loads
 * the file; after that, setters and deletions end in Changed, which marks the store dirty and,
 * with auto flush on, saves at once. Otherwise the change waits for Flush or the destructor. Only
 * a successful Save clears the dirty mark, so a failed write is tried again by the next flush. A
 * file that cannot be read or decoded is renamed aside, and if that fails too, protectFile_ makes
 * Save refuse to replace it.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace Zundrel::Engine {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (a.index() == 1) {
        // Bitwise, so NaN equals itself and 0 differs from -0.
        const float x = std::get<1>(a);
        const float y = std::get<1>(b);
        return std::memcmp(&x, &y, sizeof(float)) == 0;
    }
    return a == b;
}

// Does not follow links, so a dangling link counts as taken. An error other than "not found"
// counts as taken as well, which makes Load try the read and report the cause instead of starting
// empty in silence.
bool PathTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

// Splits at the last dot, as "a.json" into "a" and ".json", because PathOf takes the two parts
// separately. The name must contain a dot: without one, the second substr throws
// std::out_of_range.
Result<std::filesystem::path> PreferenceStore::DefaultFile() {
    const std::string_view name = kFileName;
    const size_t dot = name.rfind('.');
    return DataDirectory::PathOf(name.substr(0, dot), name.substr(dot));
}

// Loading also deletes leftover temporaries, so no other writer of this file may be active when a
// store is constructed.
PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    if (dirty_) {
        (void)Flush();
    }
}

void PreferenceStore::Load() {
    // Left by saves cut off before their rename; the file itself still holds the last complete save.
    for (const std::filesystem::path& temporary : Files::RemoveStaleTemporaries(file_)) {
        Log::Info("preference store: removed " + Quoted(temporary) + " left by an interrupted save");
    }
    // No file yet is a normal start: the store stays empty and nothing is logged.
    if (!PathTaken(file_)) {
        return;
    }
    Result<std::string> text = Files::ReadAllText(file_);
    if (!text) {
        SetAside(text.Error());
        return;
    }
    Result<PreferenceEntries> entries = PreferenceFile::Decode(text.Value());
    if (!entries) {
        SetAside(entries.Error());
        return;
    }
    // Reached only after the whole file decoded, so a damaged file never leaves part of its
    // entries behind.
    entries_ = std::move(entries).Value();
}

void PreferenceStore::SetAside(const std::string& reason) {
    std::filesystem::path aside;
    // Looks for the first free number, since rename would replace an earlier set-aside file: with
    // "a.json.corrupt-1" present, this one becomes "a.json.corrupt-2".
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!PathTaken(aside)) {
            break;
        }
    }
    if (std::rename(file_.c_str(), aside.c_str()) != 0) {
        // Kept at once, because building the message and logging may change errno.
        const int error = errno;
        protectFile_ = true;
        Log::Error("preference store " + Quoted(file_) + " is unusable (" + reason +
                   ") and cannot be moved to " + Quoted(aside) + " (" + std::strerror(error) +
                   "); starting empty and not saving over it");
        return;
    }
    Log::Error("preference store " + Quoted(file_) + " is unusable (" + reason + "); moved it to " +
               Quoted(aside) + " and started empty");
}

// A key stored as another kind gives the fallback, with no conversion. The index test must come
// before std::get, which throws on the wrong kind; GetFloat and GetString work the same way.
int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.index() == 0 ? std::get<0>(found->second) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.index() == 1 ? std::get<1>(found->second) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.index() == 2 ? std::get<2>(found->second)
                                                                 : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Change(key, PreferenceValue(std::in_place_index<0>, value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Change(key, PreferenceValue(std::in_place_index<1>, value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Checked before building the value so rewriting an unchanged string every frame does not allocate.
    if (const auto found = entries_.find(key);
        found != entries_.end() && found->second.index() == 2 && std::get<2>(found->second) == value) {
        return;
    }
    Change(key, PreferenceValue(std::in_place_index<2>, std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

// Removing an absent key returns before Changed, so it causes no write.
void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return;
    }
    entries_.erase(found);
    Changed();
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty()) {
        return;
    }
    entries_.clear();
    Changed();
}

// Setting an equal value returns early and leaves the store clean. A value of another kind counts
// as different and replaces both the kind and the contents.
void PreferenceStore::Change(std::string_view key, PreferenceValue value) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        if (SameValue(found->second, value)) {
            return;
        }
        found->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
    Changed();
}

void PreferenceStore::Changed() {
    // Must be set before the flush, which does nothing while the store is clean.
    dirty_ = true;
    if (autoFlush_) {
        (void)Flush();
    }
}

// Writes even when nothing changed; Flush is the call that checks for changes first.
Status PreferenceStore::Save() {
    Status written = protectFile_ ? Status(Failure{"not saving over " + Quoted(file_) +
                                                   ": it could not be read and could not be moved aside"})
                                  : Files::WriteAllTextAtomic(file_, PreferenceFile::Encode(entries_));
    if (!written) {
        // Logs only the first of a run of failures, so a retry every frame does not flood the log.
        // The caller still gets each failure, and the next success logs once and rearms this.
        if (!failureLogged_) {
            failureLogged_ = true;
            Log::Error("preference store: " + written.Error() + "; keeping changes in memory and retrying");
        }
        return written;
    }
    if (failureLogged_) {
        failureLogged_ = false;
        Log::Info("preference store: saved " + Quoted(file_) + " again");
    }
    dirty_ = false;
    return written;
}

Status PreferenceStore::Flush() {
    return dirty_ ? Save() : Status();
}

// Turning it on writes the changes that gathered while it was off, rather than leaving them until
// the next change.
void PreferenceStore::SetAutoFlush(bool enabled) {
    autoFlush_ = enabled;
    if (autoFlush_) {
        (void)Flush();
    }
}

}  // namespace Zundrel::Engine
