/*
 * Resolves an item asset to a live instance through the injected items facade. The instance goes
 * to the spawn listeners first, with a cancellation token, and then to the caller; both failures
 * log and return before the event.
 */
#include "game/interaction/items/appear/AppearItemSources.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

Engine::SceneObject* AppearItemAssetSource::GetItem() {
    if (appearItemAsset == nullptr) {
        Engine::Log::Error("AppearItemAssetSource on '" + gameObject().name + "': no appearItemAsset");
        return nullptr;
    }
    // Either flag is enough: alreadyInScene with getItemActivated off still asks for an activated
    // instance.
    const bool activated = alreadyInScene || getItemActivated;
    Engine::SceneObject* instance =
        itemsFacade->GetGameplayItem(appearItemAsset->itemName, activated, includeActiveInstancesOfItem);
    if (instance == nullptr) {
        Engine::Log::Error("AppearItemAssetSource on '" + gameObject().name + "': no instance of item '" +
                           appearItemAsset->itemName + "'");
        return nullptr;
    }
    onSpawnItem_.Invoke(instance, ctProvider->GetToken());
    return instance;
}

}  // namespace Zundrel::Game::Interaction
