/*
 * Groups scene spots by name, shuffles a list of items and brings the two together when a level
 * starts. The spawner finds an item source and a spot provider on its own object in Awake, then
 * asks both for the same index. Spawned items are announced through a named event that carries the
 * object, and a placer listening under the same name can move the item to a container chosen by
 * its kind. Groups and item order have to be ready before the level start is handled.
 */
#include "game/flow/placement/RandomPlacement.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "foundation/interface/ListExtensions.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Vorn::Code::Providers {

// Entries (a, P1), (b, P2), (a, P3) give the groups a = {P1, P3} and b = {P2}, and the key list
// [a, b]. The unordered map has no usable order, so insertion_ keeps the one that gives a group
// its index.
void RandomTransformObjectFromListProvider::Initialize() {
    for (const SpawnDetails& entry : posibleSpawnPositionList) {
        auto group = posibleSpawnPositionDictionary_.find(entry.key);
        if (group != posibleSpawnPositionDictionary_.end()) {
            group->second.push_back(entry.position);
            continue;
        }
        if (entry.key.empty()) {
            // On a first build this leaves dictionaryKeys_ empty, so GetRandomTransformObject
            // refuses every index even though earlier entries are already in the map.
            return;  // the build ends here: no group list, no ready event
        }
        posibleSpawnPositionDictionary_[entry.key].push_back(entry.position);
        insertion_.push_back(entry.key);
    }
    dictionaryKeys_ = insertion_;
    if (onReady_.Count() > 0) {
        onReady_.Invoke();
    }
}

const std::vector<Engine::Ref<Engine::SceneObject>>* RandomTransformObjectFromListProvider::Group(
    const std::string& key) const {
    auto found = posibleSpawnPositionDictionary_.find(key);
    // Points at the stored vector, not a copy, so the result must not outlive the provider.
    return found != posibleSpawnPositionDictionary_.end() ? &found->second : nullptr;
}

// The index picks the group; the spot inside it is random. currentKey comes back empty for an
// index out of range, but holds the group name when the chosen spot no longer resolves and null is
// returned. Picks are not recorded, so a later call can return the same spot.
Engine::Transform* RandomTransformObjectFromListProvider::GetRandomTransformObject(int index,
                                                                                   std::string& currentKey) {
    currentKey.clear();
    if (index < 0 || index >= static_cast<int>(dictionaryKeys_.size())) {
        return nullptr;
    }
    currentKey = dictionaryKeys_[static_cast<size_t>(index)];
    // The lookup cannot miss and the group cannot be empty, because a key is listed only together
    // with its first position. The pick relies on Range excluding its upper bound: a group of
    // three needs 0, 1 or 2.
    const auto& spots = posibleSpawnPositionDictionary_.at(currentKey);
    const auto& chosen = spots[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(spots.size())))];
    Engine::SceneObject* spot = chosen.Get();
    return spot != nullptr ? &spot->transform() : nullptr;
}

void RandomUnactiveTransformObjectFromListProvider::OnCreated() {
    // The groups must be built first, since the loop walks the finished key list. Each listed key
    // has a group, which is why the result of Group is used without a null test.
    Initialize();
    for (const std::string& key : DictionaryKeys()) {
        for (const auto& spot : *Group(key)) {
            if (Engine::SceneObject* object = spot.Get()) {
                object->SetActive(false);
            }
        }
    }
}

Engine::Transform* RandomUnactiveTransformObjectFromListProvider::GetRandomTransformObject(
    int index, std::string& currentKey) {
    Engine::Transform* spot =
        RandomTransformObjectFromListProvider::GetRandomTransformObject(index, currentKey);
    if (spot != nullptr) {
        // Needed again on each pick, because the spot may have been switched on since creation, as
        // SpawnAndActivateItemFromRandomList does.
        spot->Owner().SetActive(false);
    }
    return spot;
}

void AppearItemRandomizingListSource::Awake() {
    // Items meet groups by index, so this one shuffle decides which item goes to which group. The
    // order is then kept across level starts.
    Zundrel::Utils::Extensions::Shuffle(objectsToInstantiate);
}

Engine::SceneObject* AppearItemRandomizingListSource::GetItem(int indexElement) {
    if (indexElement < 0 || indexElement >= ObjectsCount()) {
        return nullptr;
    }
    const auto& asset = objectsToInstantiate[static_cast<size_t>(indexElement)];
    if (asset == nullptr) {
        Engine::Log::Error("AppearItemRandomizingListSource on '" + gameObject().name +
                           "': field 'objectsToInstantiate[" + std::to_string(indexElement) +
                           "]' names no item");
        return nullptr;
    }
    // The overload without an index works from this name, so it must be stored before the call.
    // Calling that overload later asks for the same item again; a refused index leaves the
    // previous selection in place.
    selectedItemAsset_ = asset->itemName;
    return GetItem();
}

Engine::SceneObject* AppearItemRandomizingListSource::GetItem() {
    if (selectedItemAsset_.empty()) {
        return nullptr;
    }
    if (itemsFacade == nullptr) {
        Engine::Log::Error("AppearItemRandomizingListSource on '" + gameObject().name +
                           "': no IItemsFacade was injected");
        return nullptr;
    }
    // ActivateItem is the only point where the source that leaves items hidden differs from this
    // one.
    Engine::SceneObject* item = itemsFacade->GetGameplayItem(selectedItemAsset_, ActivateItem(), true);
    if (onSpawnItem_.Count() > 0) {
        // Listeners receive a token in either case; without a provider it is a default-constructed
        // one.
        onSpawnItem_.Invoke(item,
                            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken());
    }
    return item;
}

}  // namespace Vorn::Code::Providers

namespace Vorn::Code::Managers {

// The parts are looked up by interface, so any component on this object that implements one will
// serve. If either is missing, HasParts turns spawning into a silent no-op.
void SpawnItemFromRandomListProvider::Awake() {
    appearItemListSource_ = GetComponent<Interfaces::IAppearItemListSource>();
    randomObjectsProvider_ = GetComponent<Interfaces::IRandomObjectsProvider>();
}

void SpawnItemFromRandomListProvider::OnEnable() {
    // Listens from the first enabling until destroyed; enabling again must not add a second handler,
    // which would place the items twice and outlive the component.
    if (subscribed_ || gameRestarter == nullptr) {
        return;
    }
    gameRestarter->OnStartLevel().Add(this, &SpawnItemFromRandomListProvider::OnStartLevel);
    subscribed_ = true;
}

void SpawnItemFromRandomListProvider::OnDestroy() {
    if (subscribed_ && gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(this, &SpawnItemFromRandomListProvider::OnStartLevel);
    }
    subscribed_ = false;
}

void SpawnItemFromRandomListProvider::PutOnSpot(Engine::SceneObject& item, Engine::Transform& spot) {
    // The parent comes first because the zero offset is measured from it. Only the position is
    // reset here, not the rotation.
    item.transform().SetParent(&spot);
    item.transform().SetLocalPosition(Engine::Vector3(0.0f));
}

void SpawnItemFromRandomListProvider::Announce(Engine::SceneObject& item) {
    if (checkableEventsProvider == nullptr) {
        Engine::Log::Error(std::string(name()) +
                           ": no scene-object checkable events provider was injected; '" + eventToAchieve +
                           "' is not achieved");
        return;
    }
    // The item travels as the event's payload and arrives in SpawnedItemPlacer::OnAchieveEvent. If
    // the provider returns no event, nothing is announced.
    if (auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieve)) {
        event->Achieve(&item);
    }
}

void SpawnItemFromRandomListProvider::SpawnItemFromRandomList() {
    if (!HasParts()) {
        return;
    }
    std::string key;
    for (int index = 0; index < appearItemListSource_->ObjectsCount(); ++index) {
        // The spot is requested before the item, so an index without a spot never fetches one.
        // With three items and two groups, indices 0 and 1 are spawned and index 2 is skipped.
        Engine::Transform* spot = randomObjectsProvider_->GetRandomTransformObject(index, key);
        if (spot == nullptr) {
            continue;
        }
        Engine::SceneObject* item = appearItemListSource_->GetItem(index);
        if (item == nullptr) {
            continue;
        }
        // Without parenting, the spot only decides whether the item is spawned; its position is
        // left to whoever handles the announcement.
        if (spawnAsAChildOfRandomTransformObject) {
            PutOnSpot(*item, *spot);
        }
        // Follows the placing, so a listener that moves the item has the last word on where it
        // ends up.
        Announce(*item);
    }
}

void SpawnAndActivateItemFromRandomList::SpawnItemFromRandomList() {
    if (!HasParts()) {
        return;
    }
    std::string key;
    for (int index = 0; index < appearItemListSource_->ObjectsCount(); ++index) {
        Engine::Transform* spot = randomObjectsProvider_->GetRandomTransformObject(index, key);
        if (spot == nullptr) {
            continue;
        }
        Engine::SceneObject* item = appearItemListSource_->GetItem(index);
        if (item == nullptr) {
            continue;
        }
        // The provider may hand out a spot that is switched off, and an item parented to it would
        // then sit under an inactive object.
        spot->Owner().SetActive(true);
        item->SetActive(true);
        if (spawnAsAChildOfRandomTransformObject) {
            PutOnSpot(*item, *spot);
            Announce(*item);
        }
    }
}

void SpawnedItemPlacer::OnEnable() {
    // listened_ doubles as the subscription flag, which prevents a second handler. It is also
    // empty after a placement, so the next enabling listens afresh.
    if (listened_ != nullptr) {
        return;
    }
    if (checkableEventsProvider == nullptr) {
        Engine::Log::Error(std::string(name()) +
                           ": no scene-object checkable events provider was injected; '" + eventToAchieve +
                           "' is not listened to");
        return;
    }
    listened_ = checkableEventsProvider->GetCheckableEvent(eventToAchieve);
    if (listened_ != nullptr) {
        listened_->OnAchieve().Add(this, &SpawnedItemPlacer::OnAchieveEvent);
    }
}

void SpawnedItemPlacer::OnDisable() {
    StopListening();
}

void SpawnedItemPlacer::StopListening() {
    if (listened_ != nullptr) {
        // The handler is removed before the pointer is reset, because the pointer is this
        // component's way to reach the event. Repeated calls do nothing.
        listened_->OnAchieve().Remove(this, &SpawnedItemPlacer::OnAchieveEvent);
        listened_.reset();
    }
}

void SpawnedItemPlacer::OnAchieveEvent(Engine::SceneObject* const& object) {
    PlaceChildItem(object);
}

// Each early false leaves the subscription in place, so an announced item of an unlisted kind does
// not use up the placer.
bool SpawnedItemPlacer::PlaceChildItem(Engine::SceneObject* object) {
    if (object == nullptr) {
        return false;
    }
    auto* grabbable = object->GetComponent<Zundrel::Game::Interaction::IGrabbable>();
    if (grabbable == nullptr) {
        return false;
    }
    const Zundrel::Scriptables::Items::IItemData* item = grabbable->ItemData();
    // Kinds are compared by the address of their data, not by name, and the first matching entry
    // wins. Entries without an asset are passed over, so an item with null data cannot match one
    // of them.
    const auto match =
        std::find_if(spawningPositionings.begin(), spawningPositionings.end(), [&](const auto& p) {
            return p.ItemDataAsset != nullptr &&
                   static_cast<const Zundrel::Scriptables::Items::IItemData*>(p.ItemDataAsset.get()) == item;
        });
    if (match == spawningPositionings.end()) {
        return false;
    }
    Engine::SceneObject* container = match->SpawningContainer.Get();
    if (container == nullptr) {
        Engine::Log::Error(std::string(name()) + ": the positioning of item '" +
                           match->ItemDataAsset->itemName + "' has no 'SpawningContainer'");
        return false;
    }
    Engine::Transform& moved = object->transform();
    // The placer itself or something below it is reparented and aligned with the container. An
    // object from elsewhere keeps its parent and only takes over the container's world pose, so
    // this does not make it follow the container later.
    if (object == &gameObject() || moved.IsChildOf(transform())) {
        moved.SetParent(&container->transform(), false);
        moved.SetLocalPosition(Engine::Vector3(0.0f));
        moved.SetLocalRotation(glm::identity<Engine::Quaternion>());
    } else {
        moved.SetPositionAndRotation(container->transform().position(), container->transform().rotation());
    }
    StopListening();  // one item per placer
    return true;
}

void SpawnedChildItemPlacerOnEnabled::OnEnable() {
    // Subscribing comes first so that placing the child below can end the subscription through
    // StopListening. In the reverse order the placer would still be listening after its child was
    // placed.
    SpawnedItemPlacer::OnEnable();
    if (hasItemBeenPlaced_) {
        return;
    }
    // With childIndex 0 and no children the test 0 < 0 fails and the error is logged. A child that
    // is found must still be grabbable and of a listed kind to be moved.
    if (childIndex >= 0 && childIndex < transform().childCount()) {
        PlaceChildItem(&transform().GetChild(childIndex)->Owner());
    } else {
        Engine::Log::Error(std::string(name()) + ": field 'childIndex' " + std::to_string(childIndex) +
                           " names no child");
    }
    hasItemBeenPlaced_ = true;
}

// Scene files refer to these strings, so they must keep their exact spelling, unusual capitals
// included. The two spot providers declare no injections and use the plain registration; the
// others have injected pointers to fill.
void RegisterGameFlowPlacementTypes(Engine::TypeRegistry& registry) {
    using namespace Providers;
    registry.RegisterComponent<RandomTransformObjectFromListProvider>(
        "RandomTransformObjectFromListProvider");
    registry.RegisterComponent<RandomUnactiveTransformObjectFromListProvider>(
        "RandomUnactiveTransformObjectFromListProvider");
    Engine::RegisterInjectableComponent<AppearItemRandomizingListSource>(registry,
                                                                         "AppearItemRandomizingListSource");
    Engine::RegisterInjectableComponent<AppearUnactiveITemRandomizingListSource>(
        registry, "AppearUnactiveITemRandomizingListSource");
    Engine::RegisterInjectableComponent<SpawnItemFromRandomListProvider>(registry,
                                                                         "SpawnItemFromRandomListProvider");
    Engine::RegisterInjectableComponent<SpawnAndActivateItemFromRandomList>(
        registry, "SpawnAndActivateItemFromRandomList");
    Engine::RegisterInjectableComponent<SpawnedItemPlacer>(registry, "SpawnedItemPlacer");
    Engine::RegisterInjectableComponent<SpawnedChildItemPlacerOnEnabled>(registry,
                                                                         "SpawnedChildItemPlacerOnEnabled");
}

}  // namespace Vorn::Code::Managers
