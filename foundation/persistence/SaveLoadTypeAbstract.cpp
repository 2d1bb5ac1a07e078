/*
 * Turns the outcomes of saving and loading into a status plus an event, with a log line for
 * failures other than a file that was never there. A load begins with FileToLoad, which gives
 * either a path to read or the status to end with. With a path in hand, the load ends in Loaded,
 * SetAsideFile or Unreadable. Each of these raises one event itself, so a caller must not raise
 * another.
 */
#include "foundation/persistence/SaveLoadTypeAbstract.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Zundrel::Data::Persistence {

namespace fs = std::filesystem;

// If "a.sav.bad" is taken and "a.sav.bad-2" is free, "a.sav" gives "a.sav.bad-2". The loop ends
// only when taken answers false.
std::string AsideName(std::string_view base, const std::function<bool(const std::string&)>& taken) {
    std::string candidate = std::string(base) + ".bad";
    for (int n = 2; taken(candidate); ++n) {
        candidate = std::string(base) + ".bad-" + std::to_string(n);
    }
    return candidate;
}

Engine::Status SaveLoadTypeAbstract::SaveFailed(std::string message) {
    Engine::Log::Error(message);
    onSaveDataFailed_.Invoke();
    return Engine::Failure{std::move(message)};
}

LoadStatus SaveLoadTypeAbstract::SetAsideFile(const fs::path& file, const std::string& reason) {
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // taken. The name must be free because a rename may replace what is already there.
    const fs::path aside = AsideName(file.string(), [](const std::string& candidate) {
        std::error_code error;
        return fs::exists(fs::symlink_status(candidate, error));
    });
    std::error_code error;
    fs::rename(file, aside, error);
    // Raised before the result is checked, so listeners hear of the failed load whether or not the
    // move worked.
    onLoadDataFailed_.Invoke();
    if (error) {
        Engine::Log::Error("save file '" + file.string() + "' cannot be read (" + reason +
                           ") and cannot be moved to '" + aside.string() + "' (" + error.message() +
                           "); starting empty and not saving over it");
        return LoadStatus::Blocked;
    }
    Engine::Log::Error("save file '" + file.string() + "' cannot be read (" + reason + "); moved it to '" +
                       aside.string() + "' and starting empty");
    return LoadStatus::SetAside;
}

LoadStatus SaveLoadTypeAbstract::Unreadable(const fs::path& file, const std::string& reason) {
    onLoadDataFailed_.Invoke();
    Engine::Log::Error("save file '" + file.string() + "' cannot be read (" + reason +
                       "); leaving it as it is, starting empty and not saving over it");
    return LoadStatus::Blocked;
}

LoadStatus SaveLoadTypeAbstract::Missing() {
    onLoadDataFailed_.Invoke();
    return LoadStatus::Missing;
}

std::variant<std::filesystem::path, LoadStatus> SaveLoadTypeAbstract::FileToLoad(std::string_view name,
                                                                                 std::string_view extension) {
    Engine::Result<std::filesystem::path> path = Engine::DataDirectory::PathOf(name, extension);
    if (!path) {
        Engine::Log::Error("save '" + std::string(name) + "' cannot be loaded: " + path.Error());
        onLoadDataFailed_.Invoke();
        return LoadStatus::Blocked;
    }
    if (!Engine::Files::Exists(path.Value())) {
        return Missing();
    }
    // The local result is not needed again, so its path is moved out instead of copied.
    return std::move(path.Value());
}

LoadStatus SaveLoadTypeAbstract::Loaded() {
    onLoadDataCompleted_.Invoke();
    return LoadStatus::Loaded;
}

}  // namespace Zundrel::Data::Persistence
