/*
 * Stores a record as JSON text passed through the shared save cipher, in one file per module. Save
 * encrypts and then writes; Load reads, decrypts and parses, so the cipher must be set up before
 * either runs.
 */
#include "foundation/persistence/SaveLoadDataJson.h"

#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "foundation/persistence/CriptoSaveLoad.h"

namespace Zundrel::Data::Persistence {

Engine::Status SaveLoadDataJson::Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) {
    Engine::Result<std::string> sealed = CriptoSaveLoad::Shared().EncryptString(dataToSave.ToJsonText());
    if (!sealed) {
        // Returns before any file is opened, so a failed encryption leaves the previous save as it
        // was.
        return SaveFailed("save '" + std::string(fileNameOrKey) + "' not written: " + sealed.Error());
    }
    return SaveJson(sealed.Value(), fileNameOrKey);
}

// Writes the text exactly as given, without encrypting it; Save passes in text that is already
// sealed.
Engine::Status SaveLoadDataJson::SaveJson(std::string_view text, std::string_view fileName) {
    return SaveFile(fileName, kExtension, [&](const std::filesystem::path& file) {
        return Engine::Files::WriteAllTextAtomic(file, text);
    });
}

LoadStatus SaveLoadDataJson::Load(ISaveRecord& into, std::string_view fileNameOrKey) {
    std::variant<std::filesystem::path, LoadStatus> found = FileToLoad(fileNameOrKey, kExtension);
    if (const LoadStatus* status = std::get_if<LoadStatus>(&found)) {
        return *status;
    }
    const std::filesystem::path& file = std::get<std::filesystem::path>(found);
    Engine::Result<std::string> text = Engine::Files::ReadAllText(file);
    if (!text) {
        return Unreadable(file, text.Error());
    }
    const std::string plain = CriptoSaveLoad::Shared().DecryptString(text.Value(), "");
    // Tested after decryption, so it is the record text that counts, not the file's size. Nothing
    // is set aside in this case.
    if (plain.empty()) {
        Engine::Log::Warning("save file '" + file.string() + "' is empty; starting empty");
        return Missing();
    }
    if (Engine::Status read = into.ReadJsonText(plain, file.string()); !read) {
        // Text that decrypts but does not parse is kept under another name instead of being
        // overwritten by the next save.
        return SetAsideFile(file, read.Error());
    }
    return Loaded();
}

}  // namespace Zundrel::Data::Persistence
