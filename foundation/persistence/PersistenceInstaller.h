#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/di/Contexts.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/PersistentDataModule.h"

namespace Zundrel::Data::Persistence {

// Binds the scene's data manager (IDataManager) and persistent-data module (ISaveLoadPersistanceService)
// in its context, since the game installer binds neither.
class PersistenceInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dataManager", &PersistenceInstaller::dataManager);
        f.Field("persistentDataModule", &PersistenceInstaller::persistentDataModule);
    }

    Engine::Ref<DataManager> dataManager;
    Engine::Ref<PersistentDataModule> persistentDataModule;
};

}  // namespace Zundrel::Data::Persistence
