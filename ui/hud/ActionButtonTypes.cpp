/*
 * Registers the action button response components under string names equal to their class names,
 * so that the registry knows them by name. Call it before anything looks up these names.
 */
#include "ui/hud/ActionButtonTypes.h"

#include "engine/di/Container.h"
#include "ui/hud/actions/ActionButtonResponses.h"

namespace Zundrel::Views {

void RegisterActionButtonTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // Uses the registry's plain call, whereas the types below go through the helper for components
    // that take injected members.
    registry.RegisterComponent<ActionButtonResponse>("ActionButtonResponse");
    RegisterInjectableComponent<ActionButtonCraftResponse>(registry, "ActionButtonCraftResponse");
    RegisterInjectableComponent<ActionButtonExplodeResponse>(registry, "ActionButtonExplodeResponse");
    RegisterInjectableComponent<ActionButtonInteractResponse>(registry, "ActionButtonInteractResponse");
    RegisterInjectableComponent<ActionButtonUnFillResponse>(registry, "ActionButtonUnFillResponse");
    RegisterInjectableComponent<ActionButtonRewardedVideoResponse>(registry,
                                                                   "ActionButtonRewardedVideoResponse");
}

}  // namespace Zundrel::Views
