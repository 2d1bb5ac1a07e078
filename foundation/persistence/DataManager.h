#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/IDataManager.h"
#include "foundation/persistence/SaveLoadTypeAbstract.h"

namespace Zundrel::Data::Persistence {

// Hands a module's record to the back end chosen in the editor.
class DataManager final : public Engine::Component, public IDataManager {
public:
    Engine::Status Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) override;
    LoadStatus Load(ISaveRecord& into, std::string_view fileNameOrKey) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("saveType", &DataManager::saveType);
    }

    Engine::Ref<SaveLoadTypeAbstract> saveType;  // editor-set: the back end
};

}  // namespace Zundrel::Data::Persistence
