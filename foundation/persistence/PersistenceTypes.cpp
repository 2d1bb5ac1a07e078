/*
 * Registers the persistence layer's classes with the type registry in one call, each under a
 * string equal to its class name. Components come first: three save back ends, the data manager,
 * two modules that take injected dependencies, an example and the installer. The asset types
 * follow: the persistent-data parameters and the cipher settings.
 */
#include "foundation/persistence/PersistenceTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "foundation/interface/PersistentDataParameterAssets.h"
#include "foundation/persistence/CriptoSaveLoad.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/HintSaveLoadDataModule.h"
#include "foundation/persistence/PersistenceInstaller.h"
#include "foundation/persistence/PersistentDataModule.h"
#include "foundation/persistence/SaveLoadDataBinary.h"
#include "foundation/persistence/SaveLoadDataJson.h"
#include "foundation/persistence/SaveLoadDataPrefsStore.h"

namespace Zundrel::Data::Persistence {

void RegisterFoundationPersistenceTypes(Engine::TypeRegistry& registry) {
    // The strings are what scene and asset files refer to, so renaming a class here must leave its
    // string alone or existing files no longer match.
    registry.RegisterComponent<SaveLoadDataJson>("SaveLoadDataJson");
    registry.RegisterComponent<SaveLoadDataBinary>("SaveLoadDataBinary");
    registry.RegisterComponent<SaveLoadDataPrefsStore>("SaveLoadDataPrefsStore");
    registry.RegisterComponent<DataManager>("DataManager");
    // The two modules go through the container's helper rather than plain registration because
    // they need dependencies handed to them; PersistentDataModule, for one, cannot load or save
    // until its data manager is injected.
    Engine::RegisterInjectableComponent<PersistentDataModule>(registry, "PersistentDataModule");
    Engine::RegisterInjectableComponent<HintSaveLoadDataModule>(registry, "HintSaveLoadDataModule");
    registry.RegisterComponent<HintsExample>("HintsExample");
    registry.RegisterComponent<PersistenceInstaller>("PersistenceInstaller");

    // One asset type for each of the five value types a saved record can hold, plus one for
    // parents.
    registry.RegisterAsset<PersistentDataParameterBoolAsset>("PersistentDataParameterBoolAsset");
    registry.RegisterAsset<PersistentDataParameterIntAsset>("PersistentDataParameterIntAsset");
    registry.RegisterAsset<PersistentDataParameterLongAsset>("PersistentDataParameterLongAsset");
    registry.RegisterAsset<PersistentDataParameterStringAsset>("PersistentDataParameterStringAsset");
    registry.RegisterAsset<PersistentDataParameterFloatAsset>("PersistentDataParameterFloatAsset");
    registry.RegisterAsset<PersistentDataParameterParentAsset>("PersistentDataParameterParentAsset");
    registry.RegisterAsset<SaveCipherSettings>("SaveCipherSettings");
}

}  // namespace Zundrel::Data::Persistence
