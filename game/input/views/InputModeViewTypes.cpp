/*
 * Enters five view classes in the type registry, each under a string equal to its class name.
 */
#include "game/input/views/InputModeViewTypes.h"

#include "engine/di/Container.h"
#include "game/input/views/GameInputCatchedView.h"
#include "game/input/views/GameInputTelescopeView.h"
#include "game/input/views/SkipButtonViews.h"

namespace Zundrel::Views::Input {

void RegisterInputModeViewTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // Scene files look the types up by these strings, so renaming a class must leave its string
    // unchanged.
    RegisterInjectableComponent<GameInputCatchedView>(registry, "GameInputCatchedView");
    RegisterInjectableComponent<GameInputCutsceneView>(registry, "GameInputCutsceneView");
    RegisterInjectableComponent<GameInputSkipEventView>(registry, "GameInputSkipEventView");
    RegisterInjectableComponent<GameInputTelescopeView>(registry, "GameInputTelescopeView");
    // Declares no fields or injections of its own and uses those inherited from View.
    RegisterInjectableComponent<TelescopeBackgroundView>(registry, "TelescopeBackgroundView");
}

}  // namespace Zundrel::Views::Input
