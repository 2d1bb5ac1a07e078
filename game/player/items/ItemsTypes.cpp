/*
 * Binds the player's item components to string names through one call,
 * RegisterGamePlayerItemsTypes. Types go in by two paths: RegisterInjectableComponent, and the
 * registry's own RegisterComponent. Each name is spelled exactly like its class, and the function
 * keeps no state besides what it writes into the registry passed in.
 */
#include "game/player/items/ItemsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/player/items/HUD.h"
#include "game/player/items/InteractableHUD.h"
#include "game/player/items/ItemsCrafter.h"
#include "game/player/items/ItemsGrabber.h"
#include "game/player/items/ItemsGrabberAnimators.h"
#include "game/player/items/ItemsInteractor.h"
#include "game/player/items/ItemsInteractorPreview.h"
#include "game/player/items/ItemsSelector.h"
#include "game/player/items/WeaponsRecharger.h"

namespace Zundrel::Game::Player {

void RegisterGamePlayerItemsTypes(Engine::TypeRegistry& registry) {
    // ItemsSelector receives its canvas root and translations through Inject, hence the injectable
    // path.
    Engine::RegisterInjectableComponent<ItemsSelector>(registry, "ItemsSelector");
    registry.RegisterComponent<ItemsInteractor>("ItemsInteractor");
    Engine::RegisterInjectableComponent<ItemsGrabber>(registry, "ItemsGrabber");
    Engine::RegisterInjectableComponent<ItemsGrabberAnimator>(registry, "ItemsGrabberAnimator");
    registry.RegisterComponent<ItemsGrabberEasyAnimator>("ItemsGrabberEasyAnimator");
    Engine::RegisterInjectableComponent<ItemsCrafter>(registry, "ItemsCrafter");
    // WeaponsRecharger declares no injections and is handed its weapon through SetCurrentWeapon,
    // so plain registration is enough.
    registry.RegisterComponent<WeaponsRecharger>("WeaponsRecharger");
    Engine::RegisterInjectableComponent<ItemsInteractorPreview>(registry, "ItemsInteractorPreview");
    registry.RegisterComponent<InteractableHUD>("InteractableHUD");
    Engine::RegisterInjectableComponent<AddInteractableHUD>(registry, "AddInteractableHUD");
    Engine::RegisterInjectableComponent<AddMultipleInteractableHUD>(registry, "AddMultipleInteractableHUD");
    Engine::RegisterInjectableComponent<HUD>(registry, "HUD");
}

}  // namespace Zundrel::Game::Player
