#pragma once

#include <string_view>

#include "foundation/persistence/SaveLoadTypeAbstract.h"

namespace Zundrel::Engine {
class PreferenceStore;
}

namespace Zundrel::Data::Persistence {

// A string entry of the preference store named exactly after the module (no prefix): the record as
// pretty-printed, unencrypted JSON. The store is the world's (world.Set<PreferenceStore>); each save is
// written to disk before Save returns.
class SaveLoadDataPrefsStore final : public SaveLoadTypeAbstract {
public:
    Engine::Status Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) override;
    LoadStatus Load(ISaveRecord& into, std::string_view fileNameOrKey) override;

private:
    Engine::PreferenceStore* Store() const;
};

}  // namespace Zundrel::Data::Persistence
