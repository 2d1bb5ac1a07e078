/*
 * Makes the settings components known to the type registry under fixed names. SaveLoadService
 * takes the plain registration, while the other three take the injectable one, which also covers
 * the pointers they expect to be injected.
 */
#include "foundation/settings/SettingsTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ByDifficultyDataProvider.h"
#include "foundation/settings/SaveLoadService.h"
#include "foundation/settings/VornFlaresManager.h"

namespace Zundrel::Data {

void RegisterFoundationSettingsTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<SaveLoadService>("SaveLoadService");
    Engine::RegisterInjectableComponent<Vorn::Code::Managers::VornFlaresManager>(registry,
                                                                                 "VornFlaresManager");
    // The float and int providers are separate types, so each needs its own entry.
    Engine::RegisterInjectableComponent<Utils::ByDifficultyFloatProvider>(registry,
                                                                          "ByDifficultyFloatProvider");
    Engine::RegisterInjectableComponent<Utils::ByDifficultyIntProvider>(registry, "ByDifficultyIntProvider");
}

}  // namespace Zundrel::Data
