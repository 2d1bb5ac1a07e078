#pragma once

#include "engine/result/Result.h"
#include "engine/storage/PreferenceFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Zundrel::Engine {

// The device's preference store: small int, float and string values by key (settings, unlock flags, the hint
// record, the save cipher's key), kept across runs in one file written atomically (see Files.h).
//
// When changes reach the disk: the game's services never ask for a save, so whoever owns the store must.
//  - By default changes are held in memory and marked dirty; PreferenceFlush calls Flush() at the end of
//  every
//    frame (and the destructor on quit), so a value is on disk at most one frame after it was set, and all a
//    frame changed costs one write.
//    Setting a value to what it already holds does not mark the store dirty, so a still slider costs nothing.
//  - SetAutoFlush(true) writes through: every change is on disk before its setter returns (a sync each).
//  - The destructor flushes what is left.
// A failed write is logged once (not once per frame), and the changes stay dirty for the next Flush to retry.
//
// Reading a key as another kind than it holds gives the fallback. A file that cannot be read or parsed is
// moved aside to "<file>.corrupt-<n>" (kept for inspection, never deleted), logged as an error naming both
// paths, and the store starts empty. A temporary left by a save that was interrupted is removed; the last
// complete file loads.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // kFileName in the persistent data directory (created when missing); see DataDirectory.
    static Result<std::filesystem::path> DefaultFile();

    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Each replaces whatever the key held, of any kind.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // Removes the key whatever its kind; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    // Removes every key (the developer tool that resets the device).
    void DeleteAll();

    // Writes the whole store now, dirty or not.
    Status Save();
    // Writes the store when it holds unsaved changes; a success when there is nothing to write.
    Status Flush();
    bool IsDirty() const { return dirty_; }

    void SetAutoFlush(bool enabled);
    bool AutoFlush() const { return autoFlush_; }

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void SetAside(const std::string& reason);
    void Change(std::string_view key, PreferenceValue value);
    void Changed();

    std::filesystem::path file_;  // the store's file, in the persistent data directory
    PreferenceEntries entries_;   // every key and its value, as the game last set them
    bool dirty_ = false;          // entries differ from what the file holds
    bool autoFlush_ = false;      // save on every change instead of waiting for Flush
    bool failureLogged_ = false;  // the current streak of failed writes has been logged
    bool protectFile_ = false;    // an unreadable file could not be moved aside: never write over it
};

}  // namespace Zundrel::Engine
