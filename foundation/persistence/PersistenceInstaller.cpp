/*
 * Connects two persistence interfaces to the scene objects set in the installer's fields. The two
 * bindings are independent: a missing reference is logged and leaves only its own interface
 * unbound.
 */
#include "foundation/persistence/PersistenceInstaller.h"

#include "engine/log/Log.h"

namespace Zundrel::Data::Persistence {

void PersistenceInstaller::InstallBindings(Engine::Container& container) {
    if (DataManager* manager = dataManager.Get()) {
        // Binds the existing scene component, so users of the interface share that object.
        container.Bind<IDataManager>().FromInstance(manager);
    } else {
        Engine::Log::Error("PersistenceInstaller on '" + gameObject().name +
                           "', field 'dataManager': no data manager; IDataManager is not bound");
    }
    if (PersistentDataModule* module = persistentDataModule.Get()) {
        container.Bind<ISaveLoadPersistanceService>().FromInstance(module);
    } else {
        Engine::Log::Error(
            "PersistenceInstaller on '" + gameObject().name +
            "', field 'persistentDataModule': no module; ISaveLoadPersistanceService is not bound");
    }
}

}  // namespace Zundrel::Data::Persistence
