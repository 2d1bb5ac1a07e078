#include "foundation/persistence/SaveLoadDataBinary.h"

#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"

namespace Zundrel::Data::Persistence {

Engine::Status SaveLoadDataBinary::Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) {
    Engine::Result<std::filesystem::path> path = Engine::DataDirectory::PathOf(fileNameOrKey, kExtension);
    if (!path) {
        return SaveFailed("save '" + std::string(fileNameOrKey) + "' not written: " + path.Error());
    }
    if (Engine::Status written = Engine::Files::WriteAllBytesAtomic(path.Value(), dataToSave.ToBinary());
        !written) {
        return SaveFailed("save not written: " + written.Error());
    }
    OnSaveDataCompleted().Invoke();
    return {};
}

LoadStatus SaveLoadDataBinary::Load(ISaveRecord& into, std::string_view fileNameOrKey) {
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
    Engine::Result<std::vector<std::byte>> bytes = Engine::Files::ReadAllBytes(file);
    if (!bytes) {
        return SetAsideFile(file, bytes.Error());
    }
    if (bytes.Value().empty()) {
        Engine::Log::Warning("save file '" + file.string() + "' is empty; starting empty");
        return Missing();
    }
    if (Engine::Status read = into.ReadBinary(bytes.Value(), file.string()); !read) {
        return SetAsideFile(file, read.Error());
    }
    return Loaded();
}

}  // namespace Zundrel::Data::Persistence
