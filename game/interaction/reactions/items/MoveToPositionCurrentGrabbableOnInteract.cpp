/*
 * Takes the item out of the player's hand and glides it to a fixed place, where it stays as a
 * child of that place. The drop is awaited first, then the item's own components are updated, and
 * only then is it reparented and tweened. Cancelling during the drop leaves the item dropped, with
 * none of the later steps done.
 */
#include "game/interaction/reactions/items/MoveToPositionCurrentGrabbableOnInteract.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/reactions/items/ItemObjects.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> MoveToPositionCurrentGrabbableOnInteract::DoOnInteract(
    Engine::CancellationToken cancellationToken) {
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    if (grabber == nullptr || !grabber->CarryingItem() || grabber->CurrentItem() == nullptr) {
        co_return;
    }
    IGrabbable* item = grabber->CurrentItem();
    Engine::Transform* carried = item->ItemTransform();
    // Both references are taken before the drop, after which the grabber may no longer know the
    // item. They can differ: one is the grabbable's own object, the other the owner of the
    // transform that moves.
    const Engine::Ref<Engine::SceneObject> itemObject = ItemObjectOf(item);
    const Engine::Ref<Engine::SceneObject> carriedObject = carried != nullptr ? &carried->Owner() : nullptr;
    co_await grabber->DropItem();
    if (cancellationToken.IsCancellationRequested()) {
        co_return;
    }
    // Done before the destination is checked, so the item is disabled and its event failed even
    // when moveToTransform is empty.
    if (Engine::SceneObject* object = itemObject.Get()) {
        if (IInteractable* interactable = object->GetComponent<IInteractable>();
            interactable && disableGrabbable) {
            interactable->SetEnabled(false);
        }
        if (auto* marker = object->GetComponent<GrabbableFailCheckableEventOnInteractWith>()) {
            marker->FailEvent();
        }
    }
    Engine::SceneObject* moved = carriedObject.Get();
    Engine::SceneObject* place = moveToTransform.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (moved == nullptr || place == nullptr || tweens == nullptr) {
        co_return;
    }
    Engine::Transform& t = moved->transform();
    t.SetParent(&place->transform(), true);
    if (auto* body = moved->GetComponent<Engine::Rigidbody>()) {
        // Kinematic, so that gravity and collisions do not pull the body away from the tween.
        body->isKinematic = true;
    }
    Engine::Tween sequence = tweens->Sequence();
    // Join runs the turn alongside the move: a moveTime of 2 and a rotateTime of 1 take 2 seconds
    // together, not 3.
    sequence.Append(tweens->Move(t, place->transform().position(), moveTime))
        .Join(tweens->Rotate(t, place->transform().eulerAngles(), rotateTime, Engine::RotateMode::Fast));
    co_await Utils::Extensions::DOAsync(sequence, cancellationToken);
}

// The event is looked up by name on each call, so eventToFailName must match one the provider
// knows.
void GrabbableFailCheckableEventOnInteractWith::FailEvent() {
    checkableEventsProvider->GetCheckableEvent(eventToFailName)->Fail();
}

}  // namespace Zundrel::Game::Interaction
