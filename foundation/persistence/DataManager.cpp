/*
 * Forwards saves and loads to the back end set in saveType, passing record and name on as they
 * are. Without a back end both methods log an error naming the object and the field, and answer
 * with a failure value of their own return type.
 */
#include "foundation/persistence/DataManager.h"

#include <string>

#include "engine/log/Log.h"

namespace Zundrel::Data::Persistence {

Engine::Status DataManager::Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) {
    SaveLoadTypeAbstract* backEnd = saveType.Get();
    if (backEnd == nullptr) {
        std::string message = "DataManager on '" + gameObject().name +
                              "', field 'saveType': no save back end; '" + std::string(fileNameOrKey) +
                              "' not saved";
        // Logged before the return, which moves the text into the failure.
        Engine::Log::Error(message);
        return Engine::Failure{std::move(message)};
    }
    return backEnd->Save(dataToSave, fileNameOrKey);
}

LoadStatus DataManager::Load(ISaveRecord& into, std::string_view fileNameOrKey) {
    SaveLoadTypeAbstract* backEnd = saveType.Get();
    if (backEnd == nullptr) {
        Engine::Log::Error("DataManager on '" + gameObject().name +
                           "', field 'saveType': no save back end; '" + std::string(fileNameOrKey) +
                           "' not loaded");
        // The record passed in has not been touched at this point.
        return LoadStatus::Blocked;
    }
    return backEnd->Load(into, fileNameOrKey);
}

}  // namespace Zundrel::Data::Persistence
