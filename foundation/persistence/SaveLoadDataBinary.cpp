/*
 * Stores a record as binary data in one file per module, using the shared file handling of
 * SaveLoadTypeAbstract. Load sorts failures by kind, since the calling module keeps the record
 * only on Loaded and refuses later saves on Blocked.
 */
#include "foundation/persistence/SaveLoadDataBinary.h"

#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"

namespace Zundrel::Data::Persistence {

Engine::Status SaveLoadDataBinary::Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) {
    return SaveFile(fileNameOrKey, kExtension, [&](const std::filesystem::path& file) {
        return Engine::Files::WriteAllBytesAtomic(file, dataToSave.ToBinary());
    });
}

LoadStatus SaveLoadDataBinary::Load(ISaveRecord& into, std::string_view fileNameOrKey) {
    std::variant<std::filesystem::path, LoadStatus> found = FileToLoad(fileNameOrKey, kExtension);
    // A status here means there is no file to read, and it is already the final answer.
    if (const LoadStatus* status = std::get_if<LoadStatus>(&found)) {
        return *status;
    }
    const std::filesystem::path& file = std::get<std::filesystem::path>(found);
    Engine::Result<std::vector<std::byte>> bytes = Engine::Files::ReadAllBytes(file);
    if (!bytes) {
        return Unreadable(file, bytes.Error());
    }
    // An empty file holds nothing worth keeping, so it counts as missing and is not set aside.
    if (bytes.Value().empty()) {
        Engine::Log::Warning("save file '" + file.string() + "' is empty; starting empty");
        return Missing();
    }
    // The bytes were read but do not form a valid record, so the file is moved out of the way.
    if (Engine::Status read = into.ReadBinary(bytes.Value(), file.string()); !read) {
        return SetAsideFile(file, read.Error());
    }
    return Loaded();
}

}  // namespace Zundrel::Data::Persistence
