/*
 * Changes the scene in small steps: events achieved or failed, objects switched, doors moved,
 * items dropped, filled or reloaded. A DoOnCheat looks up its target when it runs, tests it and
 * returns quietly if the test fails. Those that wait on a drop or an interaction are coroutines;
 * the rest do their work before handing back a completed task. SwapPlayerOnCheat also raises an
 * event that InteractInteractableOnCheatSwap on the same object answers. The two components that
 * subscribe in Start unsubscribe in OnDestroy, because their handlers capture this.
 */
#include "game/hints/cheat/CheatReactions.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/hints/interface/ICheatElement.h"
#include "game/hints/interface/ICheatItem.h"
#include "game/interaction/interface/IFillable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IInteractableProgressable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "game/interaction/interface/IRechargable.h"
#include "game/player/interface/IClimber.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Data::Progression::Cheat {

using Game::Interaction::IGrabbable;
using Game::Interaction::IInteractable;

namespace {

// An empty reference counts as off, so callers need no null test of their own.
bool Active(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

// Ignores whether the object is active; callers that care pair it with Active.
IInteractable* InteractableOf(const ObjectRef& object) {
    return object ? object->GetComponent<IInteractable>() : nullptr;
}

// An unset asset gives an empty name instead of a null dereference.
std::string ItemNameOf(const ItemAsset& asset) {
    return asset != nullptr ? asset->itemName : std::string();
}

// The grabber when the object's grabbable is the item in the player's hand.
Game::Player::IItemsGrabber* HoldingGrabber(Game::Player::IPlayer* player, Engine::SceneObject& object) {
    Game::Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    auto* grabbable = object.GetComponent<IGrabbable>();
    // Compares the very instance, not the item's name: holding another item of the same kind gives
    // null, and the caller then skips the drop.
    if (grabber == nullptr || grabbable == nullptr || !grabber->CarryingItem() ||
        grabber->CurrentItem() != grabbable) {
        return nullptr;
    }
    return grabber;
}

}  // namespace

Engine::Task<> AchieveCheckableEventOnCheat::DoOnCheat(Engine::CancellationToken) {
    if (checkableEventsProvider != nullptr) {
        auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCheatName);
        // With the flag set and the event already achieved, nothing happens; with the flag clear,
        // Achieve is called again on every cheat.
        if (!achieveEventJustOnce || !event->Achieved()) {
            event->Achieve();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> FailCheckableEventOnCheat::DoOnCheat(Engine::CancellationToken) {
    if (checkableEventsProvider != nullptr) {
        auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCheatName);
        // The mirror of the achieve case: with the flag set, an event not yet achieved is left
        // alone; with it clear, Fail is called whatever the state.
        if (!failEventJustOnce || event->Achieved()) {
            event->Fail();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ActiveObjectOnCheat::DoOnCheat(Engine::CancellationToken) {
    // Tests only for a missing object, not for an inactive one, since an inactive object is the
    // very case to act on.
    if (objectToActive) {
        objectToActive->SetActive(true);
    }
    return Engine::CompletedTask();
}

Engine::Task<> InactiveObjectOnCheat::DoOnCheat(Engine::CancellationToken) {
    // An object that is already off ends the reaction here, so no drop is attempted for it.
    if (!Active(objectToInactive)) {
        co_return;
    }
    // A copy in the coroutine's own frame, so the code after the wait acts on the object that was
    // tested, even if the field is changed meanwhile.
    ObjectRef target = objectToInactive;
    if (Game::Player::IItemsGrabber* grabber = HoldingGrabber(player, *target)) {
        co_await grabber->DropItem();
    }
    // Tested again because other code can run during the drop. The drop comes first so that the
    // hand lets go before the object is switched off.
    if (target) {
        target->SetActive(false);
    }
}

Engine::Task<> DeleteGrabbableOnCheat::DoOnCheat(Engine::CancellationToken cancellationToken) {
    Engine::SceneObject* instance = itemsController != nullptr
                                        ? itemsController->GetGameplayItem(ItemNameOf(itemAsset), true, true)
                                        : nullptr;
    if (instance == nullptr || !instance->activeInHierarchy()) {
        co_return;
    }
    // The raw pointer is wrapped before the wait, so that the test after it goes through the
    // reference. If the drop throws, the object is not switched off.
    Engine::Ref<Engine::SceneObject> target(instance);
    if (Game::Player::IItemsGrabber* grabber = HoldingGrabber(player, *instance)) {
        co_await grabber->DropItem(cancellationToken);
    }
    if (target) {
        target->SetActive(false);
    }
}

Engine::Task<> DisableInteractableOnCheat::DoOnCheat(Engine::CancellationToken) {
    if (IInteractable* target = InteractableOf(interactable); target != nullptr && Active(interactable)) {
        target->SetEnabled(false);
    }
    return Engine::CompletedTask();
}

Engine::Task<> EnableInteractableOnCheat::DoOnCheat(Engine::CancellationToken) {
    // Sets the interactable's own enabled flag; it does not wake an inactive object, which is
    // skipped.
    if (IInteractable* target = InteractableOf(interactable); target != nullptr && Active(interactable)) {
        target->SetEnabled(true);
    }
    return Engine::CompletedTask();
}

Engine::Task<> CancelProgressableInteractablesOnCheat::DoOnCheat(Engine::CancellationToken) {
    using Source = Game::Interaction::IInteractablesProgressableSource<Engine::SceneObject*>;
    auto* source = progressable ? progressable->GetComponent<Source>() : nullptr;
    if (source != nullptr) {
        for (auto* group : source->ProgressableInteractables()) {
            // Groups may be null and are passed over without ending the loop.
            if (group == nullptr) {
                continue;
            }
            for (IInteractable* target : group->Interactables()) {
                // No test of the object's active state here, unlike DisableInteractableOnCheat, so
                // interactables on inactive objects are disabled too.
                target->SetEnabled(false);
            }
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> CloseDoorOnCheat::DoOnCheat(Engine::CancellationToken) {
    auto* door = doorObject ? doorObject->GetComponent<Game::Interaction::IOpenClose>() : nullptr;
    if (door != nullptr && door->IsOpen()) {
        // The closing task is let go, so this reaction counts as complete even if the door's own
        // task is still running.
        door->SetClosed(true, false).Forget();
    }
    return Engine::CompletedTask();
}

Engine::Task<> OpenDoorOnCheat::DoOnCheat(Engine::CancellationToken cancellationToken) {
    auto* door = doorObject ? doorObject->GetComponent<Game::Interaction::IOpenClose>() : nullptr;
    IInteractable* target = InteractableOf(doorObject);
    // Needs both parts: IOpenClose tells whether the door is shut, IInteractable opens it. An open
    // door is skipped, as interacting with it is not wanted here.
    if (door != nullptr && !door->IsOpen() && target != nullptr) {
        co_await target->Interact(cancellationToken);
    }
}

Engine::Task<> InteractInteractableOnCheat::DoOnCheat(Engine::CancellationToken cancellationToken) {
    IInteractable* target = InteractableOf(interactable);
    // Conditions are bypassed below, but a disabled or inactive interactable is still respected
    // through these tests.
    if (target != nullptr && Active(interactable) && target->Enabled()) {
        co_await target->InteractWithoutCondition(cancellationToken);
    }
}

Engine::Task<> FillOnCheat::DoOnCheat(Engine::CancellationToken) {
    Engine::SceneObject* instance =
        itemsFacade != nullptr ? itemsFacade->GetGameplayItem(ItemNameOf(fillableAsset), false, false)
                               : nullptr;
    // The instance need not be active, unlike the weapon in RechargeWeaponOnCheat; it only has to
    // be fillable.
    if (auto* fillable =
            instance != nullptr ? instance->GetComponent<Game::Interaction::IFillable>() : nullptr) {
        fillable->Fill(fillEventName);
    }
    return Engine::CompletedTask();
}

Engine::Task<> RechargeWeaponOnCheat::DoOnCheat(Engine::CancellationToken) {
    Engine::SceneObject* instance =
        itemsFacade != nullptr ? itemsFacade->GetGameplayItem(ItemNameOf(weaponDataAsset), false, false)
                               : nullptr;
    // An inactive weapon gets no bullets, and an item without IRechargable is skipped.
    if (instance != nullptr && instance->activeInHierarchy()) {
        if (auto* weapon = instance->GetComponent<Game::Interaction::Weapons::IRechargable>()) {
            weapon->Recharge(bulletPrefab, kBullets);
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> AddHintOnCheat::DoOnCheat(Engine::CancellationToken) {
    // Found as an ICheatItem, then cast across to ICheatElement. The cast of a null pointer is
    // null, so a missing component and one of the wrong kind meet in the same test below.
    auto* item = dynamic_cast<ICheatElement*>(gameObject().GetComponent<ICheatItem>());
    if (item == nullptr || hintsManager == nullptr) {
        return Engine::CompletedTask();
    }
    const std::string key = item->TextToDisplay();
    // The key goes along with the text; without a localization service the key itself serves as
    // the text.
    hintsManager->OnShowHint(
        key, localizationService != nullptr ? localizationService->GetLocalizedText(key) : key);
    return Engine::CompletedTask();
}

Engine::Task<> SwapPlayerOnCheat::DoOnCheat(Engine::CancellationToken cancellationToken) {
    IInteractable* target = InteractableOf(swapInteractable);
    // If swapToPlayerID and currentPlayerID are both 1, the coroutine ends here: no interaction
    // runs and OnCheatSwap is not raised.
    if (!playerSwapper || playerSwapper->currentPlayerID == swapToPlayerID || target == nullptr ||
        !Active(swapInteractable) || !target->Enabled()) {
        co_return;
    }
    // The climb is ended before the interaction, so that the character being left is not swapped
    // out in the middle of it.
    if (player != nullptr) {
        auto* climber = player->PlayerTransform().Owner().GetComponent<Game::Player::IClimber>();
        if (climber != nullptr && climber->Climbing()) {
            climber->EndClimb();
        }
    }
    co_await target->InteractWithoutCondition(cancellationToken);
    // Reached only when the interaction finishes without throwing, so listeners can rely on it
    // having run.
    OnCheatSwap.Invoke();
}

Engine::Task<> AddColorToMaterialOnCheat::DoOnCheat(Engine::CancellationToken) {
    if (addColorRenderer) {
        [[maybe_unused]] const Engine::Color current = addColorRenderer->materialColor;
    }
    return Engine::CompletedTask();
}

void InteractInteractableOnCheatSwap::Start() {
    // Looked up on this same object; without a SwapPlayerOnCheat there, this component stays idle.
    swap_ = Engine::Ref<SwapPlayerOnCheat>(gameObject().GetComponent<SwapPlayerOnCheat>());
    if (swap_) {
        swapHandle_ = swap_->OnCheatSwap.Add([this] { OnSwap(); });
    }
}

void InteractInteractableOnCheatSwap::OnDestroy() {
    if (swap_) {
        swap_->OnCheatSwap.Remove(swapHandle_);
    }
}

void InteractInteractableOnCheatSwap::OnSwap() {
    // The target is judged at the moment of the swap, not in Start, so the swap itself may have
    // enabled or disabled it.
    IInteractable* target = InteractableOf(interactable);
    if (target != nullptr && Active(interactable) && target->Enabled()) {
        // An event handler cannot wait, so the task is let go. The token is fetched for each swap;
        // without a provider a default one is used.
        target
            ->InteractWithoutCondition(ctProvider != nullptr ? ctProvider->GetToken()
                                                             : Engine::CancellationToken{})
            .Forget();
    }
}

Engine::Task<> EnableGrabbableInteractionOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* instance = itemsController != nullptr
                                        ? itemsController->GetGameplayItem(ItemNameOf(itemAsset), true, true)
                                        : nullptr;
    // The item must be grabbable, yet what gets enabled is its IInteractable.
    if (instance != nullptr && instance->activeInHierarchy() &&
        instance->GetComponent<IGrabbable>() != nullptr) {
        if (IInteractable* target = instance->GetComponent<IInteractable>()) {
            target->SetEnabled(true);
        }
    }
    return Engine::CompletedTask();
}

void FailCheckableEventOnAchieveCheckableEvent::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    // The event is kept so that OnDestroy removes the handler from the same one. The event to fail
    // is looked up by name on each achieve instead.
    checked_ = checkableEventsProvider->GetCheckableEvent(eventToCheck);
    achieveHandle_ = checked_->OnAchieve().Add(
        [this] { checkableEventsProvider->GetCheckableEvent(eventToFail)->Fail(); });
}

void FailCheckableEventOnAchieveCheckableEvent::OnDestroy() {
    // Null when Start found no provider and so never subscribed.
    if (checked_ != nullptr) {
        checked_->OnAchieve().Remove(achieveHandle_);
    }
}

}  // namespace Zundrel::Data::Progression::Cheat
