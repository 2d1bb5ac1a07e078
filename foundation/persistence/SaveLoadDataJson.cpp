#include "foundation/persistence/SaveLoadDataJson.h"

#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "foundation/persistence/CriptoSaveLoad.h"

namespace Zundrel::Data::Persistence {

Engine::Status SaveLoadDataJson::Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) {
    Engine::Result<std::string> sealed = CriptoSaveLoad::Shared().EncryptString(dataToSave.ToJsonText());
    if (!sealed) {
        return SaveFailed("save '" + std::string(fileNameOrKey) + "' not written: " + sealed.Error());
    }
    return SaveJson(sealed.Value(), fileNameOrKey);
}

Engine::Status SaveLoadDataJson::SaveJson(std::string_view text, std::string_view fileName) {
    Engine::Result<std::filesystem::path> path = Engine::DataDirectory::PathOf(fileName, kExtension);
    if (!path) {
        return SaveFailed("save '" + std::string(fileName) + "' not written: " + path.Error());
    }
    if (Engine::Status written = Engine::Files::WriteAllTextAtomic(path.Value(), text); !written) {
        return SaveFailed("save not written: " + written.Error());
    }
    OnSaveDataCompleted().Invoke();
    return {};
}

LoadStatus SaveLoadDataJson::Load(ISaveRecord& into, std::string_view fileNameOrKey) {
    Engine::Result<std::filesystem::path> path = Engine::DataDirectory::PathOf(fileNameOrKey, kExtension);
    if (!path) {
        Engine::Log::Error("save '" + std::string(fileNameOrKey) + "' cannot be loaded: " + path.Error());
        OnLoadDataFailed().Invoke();
        return LoadStatus::Blocked;
    }
    const std::filesystem::path& file = path.Value();
    if (!Engine::Files::Exists(file)) {
        return Missing();
    }
    Engine::Result<std::string> text = Engine::Files::ReadAllText(file);
    if (!text) {
        return SetAsideFile(file, text.Error());
    }
    const std::string plain = CriptoSaveLoad::Shared().DecryptString(text.Value(), "");
    if (plain.empty()) {
        Engine::Log::Warning("save file '" + file.string() + "' is empty; starting empty");
        return Missing();
    }
    if (Engine::Status read = into.ReadJsonText(plain, file.string()); !read) {
        return SetAsideFile(file, read.Error());
    }
    return Loaded();
}

}  // namespace Zundrel::Data::Persistence
