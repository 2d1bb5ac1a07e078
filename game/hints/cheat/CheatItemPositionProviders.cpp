/*
 * Decides which position stands for a cheat item; CheatItem::PositionOf asks here when a provider
 * is set and may pass a null item. The base class gives the item's own position, while the others
 * switch to another place when the item is inactive or, in one case, when an event has not been
 * achieved. Where no place can be found the answer is the origin.
 */
#include "game/hints/cheat/CheatItemPositionProviders.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IInteractableProvider.h"

namespace Zundrel::Data::Progression::Cheat {

using Game::Interaction::IGrabbable;

namespace {

Engine::Vector3 PositionOrOrigin(const Engine::Transform* transform) {
    return transform != nullptr ? transform->position() : Engine::Vector3{0.0f};
}

Engine::Vector3 PositionOrOrigin(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? object->transform().position() : Engine::Vector3{0.0f};
}

}  // namespace

// A null item, or one without a transform, counts as inactive and so leads to the alternative
// place. So does an item that is on but has a parent that is off.
bool CheatItemPositionProvider::IsActive(IGrabbable* item) {
    Engine::Transform* itemTransform = item != nullptr ? item->ItemTransform() : nullptr;
    return itemTransform != nullptr && itemTransform->Owner().activeInHierarchy();
}

Engine::Vector3 CheatItemPositionProvider::PositionOf(IGrabbable* item) {
    return PositionOrOrigin(item != nullptr ? item->ItemTransform() : nullptr);
}

Engine::Vector3 CheatItemPositionProvider::GetItemPosition(IGrabbable* item) {
    return PositionOf(item);
}

Engine::Vector3 CheatItemPositionAltTransformProvider::GetItemPosition(IGrabbable* item) {
    // An inactive item at (5, 0, 0) with the alternative at (2, 0, 3) gives (2, 0, 3); once active
    // it gives (5, 0, 0).
    return IsActive(item) ? PositionOf(item) : PositionOrOrigin(elementTransformIfNotActive);
}

Engine::Vector3 CheatItemPositionAltAssetProvider::GetItemPosition(IGrabbable* item) {
    if (IsActive(item)) {
        return PositionOf(item);
    }
    if (itemsFacade == nullptr || altItemDataAsset == nullptr) {
        return Engine::Vector3{0.0f};
    }
    // Passing false for activated asks for the alternative item without switching it on.
    Engine::SceneObject* alt = itemsFacade->GetGameplayItem(altItemDataAsset->itemName, false, true);
    return alt != nullptr ? alt->transform().position() : Engine::Vector3{0.0f};
}

Engine::Vector3 CheatItemPositionAltTransformIfCheckableEventProvider::GetItemPosition(IGrabbable* item) {
    // A missing events provider counts as not achieved. The item's active state plays no part
    // here: once the event is achieved, even an inactive item gives its own position.
    const bool achieved = checkableEventsProvider != nullptr &&
                          checkableEventsProvider->GetCheckableEvent(checkableEventName)->Achieved();
    return achieved ? PositionOf(item) : PositionOrOrigin(elementTransformIfEventNotAchieved);
}

Engine::Vector3 CheatItemPositionAltTransformProviderFromInteractableProvider::GetItemPosition(
    IGrabbable* item) {
    if (IsActive(item)) {
        return PositionOf(item);
    }
    auto* provider = interactableProvider
                         ? interactableProvider->GetComponent<Game::Interaction::IInteractableProvider>()
                         : nullptr;
    // The interactable is asked for on each call, so the position follows whichever one the
    // provider returns at that moment.
    Game::Interaction::IInteractable* interactable =
        provider != nullptr ? provider->GetInteractableFromProvider() : nullptr;
    const Engine::Component* component = Engine::ComponentOf(interactable);
    return component != nullptr ? component->transform().position() : Engine::Vector3{0.0f};
}

}  // namespace Zundrel::Data::Progression::Cheat
