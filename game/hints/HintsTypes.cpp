#include "game/hints/HintsTypes.h"

#include "engine/di/Container.h"
#include "game/hints/catalogue/HintsDataAsset.h"
#include "game/hints/records/HintDataSaveLoadService.h"
#include "game/hints/records/SaveHintModules.h"

namespace Vorn::Game::Hints {

void RegisterHintsTypes(Zundrel::Engine::TypeRegistry& registry) {
    using Zundrel::Engine::RegisterInjectableComponent;
    registry.RegisterAsset<HintsDataAsset>("HintsDataAsset");
    registry.RegisterAsset<PlayableCharacterAsset>("PlayableCharacterAsset");
    RegisterInjectableComponent<HintDataSaveLoadService>(registry, "HintDataSaveLoadService");
    RegisterInjectableComponent<SaveHintModuleBase>(registry, "SaveHintModuleBase");
    RegisterInjectableComponent<SaveHintItemModuleDescription>(registry, "SaveHintItemModuleDescription");
    RegisterInjectableComponent<SaveHintItemModuleLocations>(registry, "SaveHintItemModuleLocations");
    RegisterInjectableComponent<SaveHintItemModulePuzles>(registry, "SaveHintItemModulePuzles");
    RegisterInjectableComponent<SaveHintItemModuleCheater>(registry, "SaveHintItemModuleCheater");
    RegisterInjectableComponent<SaveHintItemModuleRadar1>(registry, "SaveHintItemModuleRadar1");
    RegisterInjectableComponent<SaveHintItemModuleRadar2>(registry, "SaveHintItemModuleRadar2");
    RegisterInjectableComponent<SaveHintPuzleModuleDescription>(registry, "SaveHintPuzleModuleDescription");
    RegisterInjectableComponent<SaveHintPuzleModuleLocations>(registry, "SaveHintPuzleModuleLocations");
    RegisterInjectableComponent<SaveHintPuzleModuleItems>(registry, "SaveHintPuzleModuleItems");
    RegisterInjectableComponent<SaveHintPuzleModuleCheater>(registry, "SaveHintPuzleModuleCheater");
    RegisterInjectableComponent<SaveHintPuzleModuleRadar1>(registry, "SaveHintPuzleModuleRadar1");
    RegisterInjectableComponent<SaveHintPuzleModuleRadar2>(registry, "SaveHintPuzleModuleRadar2");
}

}  // namespace Vorn::Game::Hints
