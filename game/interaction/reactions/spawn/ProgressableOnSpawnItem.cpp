/*
 * Lets a chain of places advance when items spawn at them. The source hands its places to the base
 * class as interface pointers, and a place turns the first spawn of its item source into a
 * progress event. On the other side, listeners hear the chain's own spawn event with an item and
 * an id, fetch the picked place by that id, and change the item's mesh or the place's next item.
 */
#include "game/interaction/reactions/spawn/ProgressableOnSpawnItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/reactions/spawn/SpawnReactions.h"

namespace Zundrel::Game::Interaction {

void InteractableProgressableOnAppearItem::Initialize() {
    if (AppearItemAssetSource* itemSource = source.Get()) {
        itemSource->OnSpawnItem().Add(this, &InteractableProgressableOnAppearItem::OnSpawnItem);
    } else {
        // Only logged: the base is still initialized below, so the place stays a valid member of
        // the list.
        Engine::Log::Error(
            "A place of a progressable item chain has no 'source'; it never advances the chain");
    }
    InteractableProgressableBase::Initialize();
}

void InteractableProgressableOnAppearItem::OnSpawnItem(Engine::SceneObject* item, Engine::CancellationToken) {
    Engine::Log::Info("On Spawn Item on ProgressableAppearItem");
    // The source is fetched again after this call, since a handler of the event may have changed
    // or destroyed it.
    onProgressEvent_.Invoke(item);
    // Each place advances the chain once.
    if (AppearItemAssetSource* itemSource = source.Get()) {
        itemSource->OnSpawnItem().Remove(this, &InteractableProgressableOnAppearItem::OnSpawnItem);
    }
}

void InteractableProgressableOnAppearItem::SetItemAsset(
    std::shared_ptr<const Scriptables::Items::ItemDataAsset> item) {
    if (AppearItemAssetSource* itemSource = source.Get()) {
        // Hands the caller's share of the asset on. Without a source, the item is dropped with no
        // message.
        itemSource->SetGrabbableItem(std::move(item));
    }
}

void InteractablesProgressableSourceOnSpawnItem::Initialize() {
    Engine::Log::Info("Initialize Source Overrided");
    std::vector<IInteractableProgressable<Engine::SceneObject*>*> places;
    places.reserve(interactableProgressableOnAppearItems.size());
    // Iterates by reference because the addresses of the elements themselves are handed on. The
    // elements must not be moved or removed while the base uses the list.
    for (InteractableProgressableOnAppearItem& place : interactableProgressableOnAppearItems) {
        places.push_back(&place);
    }
    // Set before the base Initialize, so that the base starts with its places already there.
    SetProgressableInteractables(std::move(places));
    InteractablesProgressableSource::Initialize();
}

InteractableProgressableOnAppearItem* InteractablesProgressableSourceOnSpawnItem::PickedPlace(int id) {
    // The unchecked cast holds because Initialize fills the list only with places of this type;
    // mixing in another type would break it. A null result stays null.
    return static_cast<InteractableProgressableOnAppearItem*>(GetInteractableFromSelectedGroupByID(id));
}

void InteractablesProgressableSpawnListener::Awake() {
    // Remembers the chain that was really subscribed to, so OnDestroy unsubscribes from that one
    // even if progressable points elsewhere by then.
    subscribed_ = progressable;
    if (InteractablesProgressableOnSpawnItem* chain = subscribed_.Get()) {
        chain->OnSpawnItem().Add(this, &InteractablesProgressableSpawnListener::OnSpawnItem);
    }
}

void InteractablesProgressableSpawnListener::OnDestroy() {
    if (InteractablesProgressableOnSpawnItem* chain = subscribed_.Get()) {
        chain->OnSpawnItem().Remove(this, &InteractablesProgressableSpawnListener::OnSpawnItem);
    }
    subscribed_ = nullptr;
}

InteractableProgressableOnAppearItem* InteractablesProgressableSpawnListener::Place(int id) const {
    InteractablesProgressableOnSpawnItem* chain = progressable.Get();
    // A missing chain, source or place each ends in null and one shared message, so callers just
    // return on null without logging.
    InteractablesProgressableSourceOnSpawnItem* source = chain != nullptr ? chain->Source() : nullptr;
    InteractableProgressableOnAppearItem* place = source != nullptr ? source->PickedPlace(id) : nullptr;
    if (place == nullptr) {
        Engine::Log::Error(gameObject().name + ": the progressable chain has no picked place " +
                           std::to_string(id));
    }
    return place;
}

void InteractablesProgressableEventChangeMeshOnSpawnItem::OnSpawnItem(Engine::SceneObject* item, int id) {
    InteractableProgressableOnAppearItem* place = Place(id);
    if (place != nullptr && item != nullptr) {
        SetItemMesh(*item, place->GetMesh());
    }
}

void InteractablesProgressableEventUpdateNextItemAssetOnSpawnItem::OnSpawnItem(Engine::SceneObject* /*item*/,
                                                                               int id) {
    InteractableProgressableOnAppearItem* place = Place(id);
    if (place == nullptr) {
        return;
    }
    // The sign is tested before the cast, as -1 would turn into a huge size_t. With three entries,
    // ids 0 to 2 pass and 3 is logged.
    if (id < 0 || static_cast<size_t>(id) >= hiddenItems.size()) {
        Engine::Log::Error(gameObject().name + ": field 'hiddenItems' has no entry " + std::to_string(id));
        return;
    }
    // The same id picks the place and the entry, so hiddenItems must follow the order of the
    // picked places.
    place->SetItemAsset(hiddenItems[static_cast<size_t>(id)]);
}

}  // namespace Zundrel::Game::Interaction
