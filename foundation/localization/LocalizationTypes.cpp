/*
 * Ties the localization components to the type names used for them in scene files.
 */
#include "foundation/localization/LocalizationTypes.h"

#include "engine/di/Container.h"
#include "foundation/localization/LocalizationReplaceByValue.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/localization/LocalizeObject.h"

namespace Zundrel::Game::Localization {

void RegisterFoundationLocalizationTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<LocalizationService>("LocalizationService");
    // This one declares an injected service, so it is registered through the container's helper;
    // the other two declare no injections.
    Engine::RegisterInjectableComponent<LocalizationReplaceByValue>(registry, "LocalizationReplaceByValue");
    registry.RegisterComponent<LocalizeObject>("LocalizeObject");
}

}  // namespace Zundrel::Game::Localization
