#pragma once

#include <string_view>

#include "engine/result/Result.h"
#include "foundation/interface/ISaveRecord.h"

namespace Zundrel::Data::Persistence {

// Where a module's record is stored: the back end chosen in the editor (encrypted JSON file, binary file or
// preference-store entry), under the module's name.
class IDataManager {
public:
    virtual ~IDataManager() = default;
    // Replaces what is stored under the name in one step; a failure is logged and returned.
    virtual Engine::Status Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) = 0;
    // Reads into the record when the status is Loaded; otherwise the record is untouched.
    virtual LoadStatus Load(ISaveRecord& into, std::string_view fileNameOrKey) = 0;
};

}  // namespace Zundrel::Data::Persistence
