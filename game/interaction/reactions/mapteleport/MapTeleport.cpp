/*
 * Moves the player from a map point to another place and adapts that point to the route and to
 * enemies in pursuit. The chase listener switches the sibling reaction off and on and raises
 * OnEnemyIsFollowing; the name changer follows that event, and the teleport reads its own enabled
 * flag when it is used. Listeners register once, guarded by a flag, and leave only on destruction.
 */
#include "game/interaction/reactions/mapteleport/MapTeleport.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Vorn::Code::UISelection {

void MapArrowLocation::Awake() {
    Interaction::Interactable* interactable = interactableObject.Get();
    if (interactable != nullptr) {
        interactable->gameObject().SetActive(false);
        // Without an interactable the stored position stays at zero, so the arrow then stands at
        // the offset alone.
        originalPosition_ = interactable->transform().position();
    }
    if (arrowPrefab != nullptr) {
        arrowPrefab->SetActive(true);
        arrowPrefab->transform().SetPosition(originalPosition_ + offset);
    }
}

void MapInstantTeleportConditionController::OnEnable() {
    // OnEnable can run many times; without this test a second enable would add the handler again,
    // and each route choice would call it twice.
    if (registered_ || mapInstantTeleportConditionManager == nullptr) {
        return;
    }
    mapInstantTeleportConditionManager->OnPermitiveRouteChoosed().Add(
        this, &MapInstantTeleportConditionController::OnPermitiveRouteChoosed);
    registered_ = true;
}

void MapInstantTeleportConditionController::OnDestroy() {
    if (registered_ && mapInstantTeleportConditionManager != nullptr) {
        mapInstantTeleportConditionManager->OnPermitiveRouteChoosed().Remove(
            this, &MapInstantTeleportConditionController::OnPermitiveRouteChoosed);
    }
    registered_ = false;
}

void MapInstantTeleportConditionController::OnPermitiveRouteChoosed(bool isAPermitiveRoute) {
    if (permitiveTeleportSelectable != nullptr) {
        permitiveTeleportSelectable->SetActive(isAPermitiveRoute);
    }
}

void DisableInteractionComponentWhileEnemyIsFollowingPlayer::Start() {
    // Looked up before the base class starts, so that a chase reported from there would already
    // find the reaction.
    interactComponent_ = gameObject().GetComponent<Interaction::OnInteract>();
    WhileEnemyIsFollowingPlayer::Start();
}

void DisableInteractionComponentWhileEnemyIsFollowingPlayer::DoOnStartFollowing() {
    if (Interaction::OnInteract* reaction = interactComponent_.Get()) {
        reaction->SetEnabled(false);
    }
    // Raised after the reaction has been switched, so listeners see its new state. It is raised
    // even when the object has no reaction.
    OnEnemyIsFollowing.Invoke(true);
}

void DisableInteractionComponentWhileEnemyIsFollowingPlayer::DoOnEndFollowing() {
    if (Interaction::OnInteract* reaction = interactComponent_.Get()) {
        reaction->SetEnabled(true);
    }
    OnEnemyIsFollowing.Invoke(false);
}

void SelectableItemNameChangerWhenEnemyIsFollowing::Awake() {
    // Sets the calm name at once, since the event reports only changes and none may have come yet.
    if (vornSelectable != nullptr) {
        vornSelectable->ChangeSelectableItemName(notFollowingItemName);
    }
}

void SelectableItemNameChangerWhenEnemyIsFollowing::OnEnable() {
    auto* source = disableInteractionComponentWhileEnemyIsFollowingPlayer.Get();
    if (registered_ || source == nullptr) {
        return;
    }
    // The handle is kept because a lambda cannot be compared, so Remove needs it to find this
    // registration.
    handle_ = source->OnEnemyIsFollowing.Add([this](bool following) { OnEnemyIsFollowing(following); });
    registered_ = true;
}

void SelectableItemNameChangerWhenEnemyIsFollowing::OnDestroy() {
    if (auto* source = disableInteractionComponentWhileEnemyIsFollowingPlayer.Get();
        registered_ && source != nullptr) {
        source->OnEnemyIsFollowing.Remove(handle_);
    }
    registered_ = false;
}

void SelectableItemNameChangerWhenEnemyIsFollowing::OnEnemyIsFollowing(bool following) {
    if (vornSelectable != nullptr) {
        vornSelectable->ChangeSelectableItemName(following ? followingItemName : notFollowingItemName);
    }
}

Engine::Task<> TeleportWithDelayOnInteract::DoOnInteract(Engine::CancellationToken) {
    // Owners run every reaction whatever its enabled flag; this one is switched off during a chase and
    // must then stay put.
    if (!enabled()) {
        co_return;
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(waitingMiliseconds);
    }
    if (targetTransform == nullptr) {
        co_return;
    }
    // One anchor serves all uses; its position and rotation are written anew each time, so a moved
    // target is followed.
    if (tempGO_ == nullptr) {
        tempGO_ = &world().CreateObject("TeleportWithDelayAnchor", nullptr, &gameObject().scene());
    }
    // A target at (10, 0, 5) with an offset of (0, 1, 0) puts the anchor at (10, 1, 5). The
    // rotation comes from newRotation alone, not from the target.
    tempGO_->transform().SetPosition(targetTransform->transform().position() + offset);
    tempGO_->transform().SetEulerAngles(newRotation);
    if (player == nullptr) {
        co_return;
    }
    player->Teleport(tempGO_->transform());
    // Started after the teleport and not awaited, so the reaction ends without waiting for the
    // crouch. It runs on the provider's token, not on that of the interaction.
    if (startCrouching) {
        player
            ->BendDown(cancellationTokenProvider != nullptr ? cancellationTokenProvider->GetToken()
                                                            : Engine::CancellationToken{})
            .Forget();
    }
}

}  // namespace Vorn::Code::UISelection
