#pragma once

#include <string_view>

#include "foundation/persistence/SaveLoadTypeAbstract.h"

namespace Zundrel::Data::Persistence {

// "<name>.zundrel" in the persistent data directory: the record's binary object graph behind a checked
// header (magic, version, length, checksum), so a damaged or foreign file is refused whole.
class SaveLoadDataBinary final : public SaveLoadTypeAbstract {
public:
    static constexpr std::string_view kExtension = ".zundrel";

    Engine::Status Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) override;
    LoadStatus Load(ISaveRecord& into, std::string_view fileNameOrKey) override;
};

}  // namespace Zundrel::Data::Persistence
