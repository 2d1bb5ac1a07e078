#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/result/Result.h"
#include "engine/storage/DataDirectory.h"
#include "foundation/interface/ISaveLoadDataService.h"

namespace Zundrel::Data::Persistence {

// A save back end chosen in the editor for a DataManager. Loading never throws and never destroys data:
// what cannot be read is moved aside before anything could be saved over it.
class SaveLoadTypeAbstract : public Engine::Component, public ISaveLoadDataService {
public:
    Engine::Event<>& OnSaveDataCompleted() override { return onSaveDataCompleted_; }
    Engine::Event<>& OnLoadDataCompleted() override { return onLoadDataCompleted_; }
    Engine::Event<>& OnSaveDataFailed() override { return onSaveDataFailed_; }
    Engine::Event<>& OnLoadDataFailed() override { return onLoadDataFailed_; }

protected:
    // Logs the failure, raises OnSaveDataFailed and returns it.
    Engine::Status SaveFailed(std::string message);
    // Moves an unreadable file to "<file>.bad" (".bad-2", ... when taken), logs why, raises OnLoadDataFailed.
    // Blocked when the file cannot be moved.
    LoadStatus SetAsideFile(const std::filesystem::path& file, const std::string& reason);
    // A file that could not be read at all (an I/O error says nothing of its content): left where it is,
    // logged, OnLoadDataFailed raised, and Blocked so that nothing is saved over it this run.
    LoadStatus Unreadable(const std::filesystem::path& file, const std::string& reason);
    // Raises OnLoadDataFailed for a name with nothing stored.
    LoadStatus Missing();
    LoadStatus Loaded();

    // Writes the save file of `name` in the data directory through `write(path)`, which returns a Status,
    // then raises OnSaveDataCompleted. A name that is not a plain file name, or a failed write, fails the
    // save.
    template <class Write>
    Engine::Status SaveFile(std::string_view name, std::string_view extension, Write write) {
        const Engine::Result<std::filesystem::path> path = Engine::DataDirectory::PathOf(name, extension);
        if (!path) {
            return SaveFailed("save '" + std::string(name) + "' not written: " + path.Error());
        }
        if (Engine::Status written = write(path.Value()); !written) {
            return SaveFailed("save not written: " + written.Error());
        }
        onSaveDataCompleted_.Invoke();
        return {};
    }
    // The save file to read for `name`; or, when there is nothing to read, what Load returns at once:
    // Blocked for a name that is not a plain file name (logged), Missing when there is no file.
    std::variant<std::filesystem::path, LoadStatus> FileToLoad(std::string_view name,
                                                               std::string_view extension);

private:
    Engine::Event<> onSaveDataCompleted_;
    Engine::Event<> onLoadDataCompleted_;
    Engine::Event<> onSaveDataFailed_;
    Engine::Event<> onLoadDataFailed_;
};

// The name free for a copy set aside: base + ".bad", else base + ".bad-<n>" for the first n from 2 that is
// not taken.
std::string AsideName(std::string_view base, const std::function<bool(const std::string&)>& taken);

}  // namespace Zundrel::Data::Persistence
