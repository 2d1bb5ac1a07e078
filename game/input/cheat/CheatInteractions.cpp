/*
 * Carries out the cheat actions that run on an object after its reward is granted: using an item,
 * interacting, consuming an item or removing one. Each DoCheat resolves its target from the set
 * objects, the player or the items facade, and quietly does nothing when a needed part is absent.
 * The two actions that may have to wait for the player's hand run as detached coroutines, so they
 * check again after waiting that their object still exists.
 */
#include "game/input/cheat/CheatInteractions.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "game/hints/interface/ICheatItem.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsInteractor.h"

namespace Zundrel::Views::Input {

namespace {

using Game::Interaction::IGrabbable;
using Game::Interaction::IInteractable;

// Without a provider the work gets a default token instead of being skipped.
Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* ctProvider) {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

// The set interactable, else the one the player looks at; null when neither.
IInteractable* TargetOf(const Engine::Ref<Engine::SceneObject>& useInteractable,
                        Game::Player::IPlayer* player) {
    // A set object is final: if it carries no interactable, its lookup result is returned and the
    // player's gaze is not consulted.
    if (useInteractable != nullptr) {
        return useInteractable->GetComponent<IInteractable>();
    }
    if (player != nullptr && player->ItemsInteractor() != nullptr) {
        return player->ItemsInteractor()->CurrentInteractable();
    }
    return nullptr;
}

IGrabbable* CheatItemOf(const Engine::Ref<Engine::SceneObject>& cheatItem) {
    auto* element =
        cheatItem != nullptr ? cheatItem->GetComponent<Data::Progression::Cheat::ICheatItem>() : nullptr;
    return element != nullptr ? element->GrabbableItem() : nullptr;
}

}  // namespace

void DoCheatInteractionUseItem::DoCheat() {
    UseItem().Forget();
}

Engine::Task<> DoCheatInteractionUseItem::UseItem() {
    // Held as a reference that notices destruction, because the target may disappear while the
    // grab below is awaited.
    Engine::InterfaceRef<IInteractable> target(TargetOf(useInteractable, player));
    IGrabbable* item = CheatItemOf(cheatItem);
    // Everything is checked before the grab, so the player never ends up holding an item that has
    // no target.
    if (!target || item == nullptr || player == nullptr || player->ItemsGrabber() == nullptr) {
        co_return;
    }
    const Engine::CancellationToken token = AppToken(ctProvider);
    if (fastGrab) {
        // The fast grab is not awaited, so the interaction follows directly; the other branch
        // waits until the grab has finished.
        player->ItemsGrabber()->FastGrabItem(item, token);
    } else {
        co_await player->ItemsGrabber()->GrabItem(item, token);
    }
    if (IInteractable* interactable = target.Get()) {
        interactable->Interact(token).Forget();
    }
}

void DoCheatInteractionInteract::DoCheat() {
    if (IInteractable* target = TargetOf(useInteractable, player)) {
        target->Interact(AppToken(ctProvider)).Forget();
    }
}

void DoCheatInteractionConsumeItem::DoCheat() {
    IGrabbable* item = CheatItemOf(cheatItem);
    // The consumable is a separate interface on the item's object, so it is reached through the
    // component behind the grabbable.
    Engine::Component* owner = Engine::ComponentOf(item);
    auto* consumable = owner != nullptr ? owner->GetComponent<Game::Interaction::IConsumable>() : nullptr;
    if (consumable != nullptr && !consumable->Consumed()) {
        consumable->Consume(true);
    }
}

void DoCheatInteractionDeleteItem::DoCheat() {
    DeleteItem().Forget();
}

Engine::Task<> DoCheatInteractionDeleteItem::DeleteItem() {
    if (itemAsset == nullptr || itemsController == nullptr) {
        co_return;
    }
    Engine::Ref<Engine::SceneObject> item(itemsController->GetGameplayItem(itemAsset->itemName, true, true));
    IGrabbable* grabbable = item != nullptr ? item->GetComponent<IGrabbable>() : nullptr;
    // An item that is already inactive counts as removed, so running the action again changes
    // nothing.
    if (grabbable == nullptr || !item->activeInHierarchy()) {
        co_return;
    }
    Game::Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    if (grabber != nullptr && grabber->CurrentItem() == grabbable) {
        // The drop has to finish before the item is switched off, or the hand would still hold an
        // inactive object.
        co_await grabber->DropItem(AppToken(ctProvider));
    }
    if (item != nullptr) {
        item->SetActive(false);
    }
}

}  // namespace Zundrel::Views::Input
