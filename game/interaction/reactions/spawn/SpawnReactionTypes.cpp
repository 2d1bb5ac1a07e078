/*
 * Binds component classes to the string names they are registered under. There are two routes in:
 * RegisterInjectableComponent for classes that are to receive injected services, such as the
 * player in GrabGrabbableOnSpawn, and RegisterComponent for the others. No call uses the result of
 * another, so the function is one flat list.
 */
#include "game/interaction/reactions/spawn/SpawnReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/spawn/CollectConsumeReactions.h"
#include "game/interaction/reactions/spawn/FillReactions.h"
#include "game/interaction/reactions/spawn/ProgressableOnSpawnItem.h"
#include "game/interaction/reactions/spawn/SpawnReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterSpawnReactionTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<GrabGrabbableOnSpawn>(registry, "GrabGrabbableOnSpawn");
    // Declares a field but no injections, so the plain registration is enough.
    registry.RegisterComponent<ChangeMeshOfItemOnSpawn>("ChangeMeshOfItemOnSpawn");
    Engine::RegisterInjectableComponent<GrabGrabbableOnAnimationEvent>(registry,
                                                                       "GrabGrabbableOnAnimationEvent");
    registry.RegisterComponent<AddColorToMaterialOnFill>("AddColorToMaterialOnFill");
    Engine::RegisterInjectableComponent<AddColorToMaterialOnFillAsset>(registry,
                                                                       "AddColorToMaterialOnFillAsset");
    Engine::RegisterInjectableComponent<ChangeColorToMaterialOnUnFillAsset>(
        registry, "ChangeColorToMaterialOnUnFillAsset");
    Engine::RegisterInjectableComponent<AchieveEventOnCollect>(registry, "AchieveEventOnCollect");
    Engine::RegisterInjectableComponent<PlaySoundOnCollect>(registry, "PlaySoundOnCollect");
    Engine::RegisterInjectableComponent<AchieveEventOnConsume>(registry, "AchieveEventOnConsume");
    Engine::RegisterInjectableComponent<FailCheckableEventOnConsume>(registry, "FailCheckableEventOnConsume");
    // The list of places is registered, a single place is not:
    // InteractableProgressableOnAppearItem is held by value in that list and described as one of
    // its fields.
    registry.RegisterComponent<InteractablesProgressableSourceOnSpawnItem>(
        "InteractablesProgressableSourceOnSpawnItem");
    Engine::RegisterInjectableComponent<InteractablesProgressableOnSpawnItem>(
        registry, "InteractablesProgressableOnSpawnItem");
    // This listener and the next derive from InteractablesProgressableSpawnListener, whose
    // OnSpawnItem is pure virtual, so that base cannot be created itself.
    registry.RegisterComponent<InteractablesProgressableEventChangeMeshOnSpawnItem>(
        "InteractablesProgressableEventChangeMeshOnSpawnItem");
    registry.RegisterComponent<InteractablesProgressableEventUpdateNextItemAssetOnSpawnItem>(
        "InteractablesProgressableEventUpdateNextItemAssetOnSpawnItem");
}

}  // namespace Zundrel::Game::Interaction
