/*
 * Ties components to the events of the door on their own object. The base subscribes its three
 * handlers in Start and keeps a reference to the door, through which OnDestroy unsubscribes them
 * again. Derived classes override just the handler they need, and an empty target reference makes
 * a reaction do nothing.
 */
#include "game/interaction/reactions/openclose/OpenCloseReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Game::Interaction {

void OpenCloseReaction::Start() {
    IOpenClose* door = GetComponent<IOpenClose>();
    // openClose_ stays empty on this path, so OpenClose() gives null and Unsubscribe has nothing
    // to remove.
    if (door == nullptr) {
        return;
    }
    openClose_ = door;
    door->OnStartInteraction().Add(this, &OpenCloseReaction::DoOnStartInteraction);
    door->OnOpen().Add(this, &OpenCloseReaction::DoOnOpen);
    door->OnClose().Add(this, &OpenCloseReaction::DoOnClose);
}

void OpenCloseReaction::OnDestroy() {
    Unsubscribe();
}

void OpenCloseReaction::Unsubscribe() {
    // Mirrors the Adds in Start; a handler added there needs its Remove here. A door that is
    // already gone gives null and is skipped.
    if (IOpenClose* door = openClose_.Get()) {
        door->OnStartInteraction().Remove(this, &OpenCloseReaction::DoOnStartInteraction);
        door->OnOpen().Remove(this, &OpenCloseReaction::DoOnOpen);
        door->OnClose().Remove(this, &OpenCloseReaction::DoOnClose);
    }
    openClose_ = nullptr;
}

void CloseAfterSecondsOnOpen::Inject(Utils::ITimeAdapter* timeAdapter) {
    timeAdapter_ = timeAdapter;
}

void CloseAfterSecondsOnOpen::DoOnOpen() {
    // This handler returns void and cannot await, so the wait is left to run on its own.
    CloseAfterWait().Forget();
}

Engine::Task<> CloseAfterSecondsOnOpen::CloseAfterWait() {
    if (timeAdapter_ == nullptr) {
        co_return;
    }
    co_await timeAdapter_->Delay(Utils::TimeSpan(secondsToClose));
    // The door is asked for after the wait, as it may have closed or gone meanwhile. With 3
    // seconds and openings at 0 and 2, the wait begun at 0 ends at 3 and closes the door one
    // second after its second opening.
    if (IOpenClose* door = OpenClose(); door != nullptr && door->IsOpen()) {
        co_await door->SetClosed(true, true);
    }
}

void EnableInteractableOnOpen::DoOnOpen() {
    if (Interactable* target = interactable.Get()) {
        target->SetEnabled(true);
    }
}

void DisableInteractableOnClose::DoOnClose() {
    if (Interactable* target = interactable.Get()) {
        target->SetEnabled(false);
    }
}

void EnableObstacleOnClose::DoOnClose() {
    if (Engine::NavMeshObstacle* target = obstacle.Get()) {
        target->SetEnabled(true);
        // Written on each closing, so a carving value set elsewhere in between is replaced.
        target->carving = setCarveState;
    }
}

void DisableObstacleOnOpen::DoOnOpen() {
    if (Engine::NavMeshObstacle* target = obstacle.Get()) {
        target->SetEnabled(false);
    }
}

void InactiveObjectOnOpen::DoOnOpen() {
    if (Engine::SceneObject* target = objectToInactive.Get()) {
        target->SetActive(false);
    }
}

void ActiveObjectOnOpen::DoOnOpen() {
    if (Engine::SceneObject* target = objectToActive.Get()) {
        target->SetActive(true);
    }
}

void ActiveObjectOnClose::DoOnClose() {
    if (Engine::SceneObject* target = objectToActive.Get()) {
        target->SetActive(true);
    }
}

}  // namespace Zundrel::Game::Interaction
