/*
 * Turns notifications of named checkable events into level effects, and achieves or fails such
 * events from game state and triggers. The reactions subscribe in Start through subscriptions_,
 * looking the event up by its configured name, and their callbacks run the effect each time. The
 * components that drive events look theirs up only at the moment they achieve or fail it. The
 * injected services are used without null checks in Awake, Start and the callbacks, so injection
 * has to come first.
 */
#include "game/interaction/reactions/checkable/CheckableEventReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/flow/interface/IReplaceable.h"
#include "game/interaction/interface/IAchieveEventConfigurable.h"
#include "game/interaction/reactions/checkable/CheckableReactionHelpers.h"
#include "game/interaction/reactions/collision/PieceBreaking.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

void InteractOnAchieveCheckableEvent::Start() {
    // Looked up once and kept as a reference; each later notification uses this one instead of
    // searching the object again.
    interactable_.Reset(GetComponent<IInteractable>());
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(eventToCheckName),
                             [this] { StartInteraction(interactable_, ctProvider); });
}

void InteractOnFailCheckableEvent::Start() {
    interactable_.Reset(GetComponent<IInteractable>());
    subscriptions_.OnFail(checkableEventsProvider->GetCheckableEvent(eventToCheckName), [this] {
        Engine::Log::Info("Event checkable " + eventToCheckName + " achieved!");
        StartInteraction(interactable_, ctProvider);
    });
}

void BreakOnAchieveCheckableEvent::Start() {
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(eventToCheckName),
                             [this] { Break(); });
}

void BreakOnAchieveCheckableEvent::Break() {
    if (objectToEnable) {
        objectToEnable->SetActive(true);
    }
    if (objectToDisable) {
        objectToDisable->SetActive(false);
    }
    if (searchPiecesInChild) {
        // Collected after the two switches above, because only active objects count: one just
        // enabled inside this hierarchy becomes a piece, one just disabled does not. The result
        // replaces the pieces from the scene data.
        break_pieces = ActiveObjectsOfHierarchy(gameObject());
    }
    ReleasePieces(break_pieces);
    if (disableInteraction) {
        if (auto* interactable = GetComponent<IInteractable>()) {
            interactable->SetEnabled(false);
        }
    }
    // Comes last: switching this object off earlier would leave its hierarchy inactive when the
    // pieces are collected.
    if (disableOnBreak) {
        gameObject().SetActive(false);
    }
}

void ReplaceMeshInObjectOnAchieveCheckableEvent::Start() {
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(eventToCheckName), [this] {
        // target serves only as a condition here; the mesh is written to filter, and nothing
        // changes unless both are set.
        if (target && filter) {
            filter->sharedMesh = newMesh;
        }
    });
}

void ReplaceMeshOnAchieveCheckableEvent::Start() {
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(eventToCheckName), [this] {
        if (!target) {
            return;
        }
        if (auto* replaceable = target->GetComponent<Items::IReplaceable>()) {
            replaceable->Replace();
        }
    });
}

void UnSelectOnAchieveCheckableEvent::Start() {
    selectable_.Reset(GetComponent<ISelectable>());
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(eventToCheckName), [this] {
        if (ISelectable* selectable = selectable_.Get()) {
            selectable->Unselect();
        }
    });
}

void SetCloseAutomaticOnAchieveCheckableEvent::Start() {
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(checkableEventName), [this] {
        if (doubleDoorBasic) {
            doubleDoorBasic->SetOpenAndCloseAutomatic(setTo);
        }
    });
}

void AchieveCheckableEventOnLoadSceneBySettingsProperty::Awake() {
    startGameHandle_ = gameRestarter->OnStartGame().Add([this] { OnStartGame(); });
}

// An empty handle means nothing was subscribed. Clearing it afterwards makes a second call do
// nothing.
void AchieveCheckableEventOnLoadSceneBySettingsProperty::OnDestroy() {
    if (gameRestarter != nullptr && startGameHandle_) {
        gameRestarter->OnStartGame().Remove(startGameHandle_);
    }
    startGameHandle_ = {};
}

void AchieveCheckableEventOnLoadSceneBySettingsProperty::OnStartGame() {
    // Compares for equality, so a wanted state of false also achieves the event: with
    // stateOnAchieve false and a key that was never saved, false equals false.
    if (saveLoadService->LoadService().LoadBoolProperty(propertyName) == stateOnAchieve) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnPreregistered)->Achieve();
    }
}

namespace {
// Searches up through the parents, so a collider on a child object of the player counts as the
// player.
bool IsPlayer(const Engine::Collider& other) {
    return other.gameObject().GetComponentInParent<Player::IPlayer>(true) != nullptr;
}
}  // namespace

void CheckableEventEnabledOnTriggerStay::OnTriggerEnter(Engine::Collider& other) {
    if (IsPlayer(other)) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnTriggerStay)->Achieve();
    }
}

void CheckableEventEnabledOnTriggerStay::OnTriggerExit(Engine::Collider& other) {
    if (IsPlayer(other)) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnTriggerStay)->Fail();
    }
}

// Runs again at each enable, so eventName overwrites a name set on the other component in the
// meantime. An object without an IAchieveEventConfigurable is left alone.
void SetEventToAchieveOnEnable::OnEnable() {
    if (!objAchieveEventConfigurable) {
        return;
    }
    if (auto* configurable = objAchieveEventConfigurable->GetComponent<IAchieveEventConfigurable>()) {
        configurable->SetEventToAchieveName(eventName);
    }
}

}  // namespace Zundrel::Game::Interaction
