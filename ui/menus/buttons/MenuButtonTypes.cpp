/*
 * Enters eight components in the type registry, each under the string that scene files name it by,
 * so a changed string breaks the scenes that use it. The components that declare injected services
 * go through RegisterInjectableComponent; the two button components without any use the registry's
 * plain call.
 */
#include "ui/menus/buttons/MenuButtonTypes.h"

#include "engine/di/Container.h"
#include "ui/menus/buttons/MenuButtons.h"

namespace Zundrel::Views {

void RegisterMenuButtonTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnterURLOnClick>(registry, "EnterURLOnClick");
    Engine::RegisterInjectableComponent<EnterURLByPlatformOnClick>(registry, "EnterURLByPlatformOnClick");
    Engine::RegisterInjectableComponent<SendAnalyticsEventOnClick>(registry, "SendAnalyticsEventOnClick");
    Engine::RegisterInjectableComponent<StopSoundOnClick>(registry, "StopSoundOnClick");
    registry.RegisterComponent<LoadSceneOnPressButton>("LoadSceneOnPressButton");
    registry.RegisterComponent<SelectButtonByPlatform>("SelectButtonByPlatform");
    Engine::RegisterInjectableComponent<ItemInfoView>(registry, "ItemInfoView");
    Engine::RegisterInjectableComponent<TouchScreenTutorialView>(registry, "TouchScreenTutorialView");
}

}  // namespace Zundrel::Views
