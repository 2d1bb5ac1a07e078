#pragma once

#include <string_view>

#include "foundation/persistence/SaveLoadTypeAbstract.h"

namespace Zundrel::Data::Persistence {

// "<name>.json" in the persistent data directory: the record as pretty-printed JSON, encrypted by the save
// cipher, the file holding one line of Base64 and nothing else. A plain JSON file loads too.
class SaveLoadDataJson final : public SaveLoadTypeAbstract {
public:
    static constexpr std::string_view kExtension = ".json";

    Engine::Status Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) override;
    LoadStatus Load(ISaveRecord& into, std::string_view fileNameOrKey) override;
    // Replaces the file with the text in one step.
    Engine::Status SaveJson(std::string_view text, std::string_view fileName);
};

}  // namespace Zundrel::Data::Persistence
