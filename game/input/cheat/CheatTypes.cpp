/*
 * Registers the skip-interaction buttons and the cheat actions they run, under their class names;
 * it is called as part of the input area's registration.
 */
#include "game/input/cheat/CheatTypes.h"

#include "engine/di/Container.h"
#include "game/input/cheat/CheatInteractions.h"
#include "game/input/cheat/DoCheatInteractableButtonOnSelect.h"

namespace Zundrel::Views::Input {

void RegisterCheatTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<DoCheatInteractableButtonOnSelect>(registry,
                                                                   "DoCheatInteractableButtonOnSelect");
    RegisterInjectableComponent<DoCheatInteractableButtonWithCounterOnSelect>(
        registry, "DoCheatInteractableButtonWithCounterOnSelect");
    RegisterInjectableComponent<DoCheatInteractionUseItem>(registry, "DoCheatInteractionUseItem");
    RegisterInjectableComponent<DoCheatInteractionInteract>(registry, "DoCheatInteractionInteract");
    // Registered with the plain call because this action declares no injected members, while the
    // other cheat components here do, the counter button through its base class.
    registry.RegisterComponent<DoCheatInteractionConsumeItem>("DoCheatInteractionConsumeItem");
    RegisterInjectableComponent<DoCheatInteractionDeleteItem>(registry, "DoCheatInteractionDeleteItem");
}

}  // namespace Zundrel::Views::Input
