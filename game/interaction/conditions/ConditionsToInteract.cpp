/*
 * Decides whether an interaction may happen and what a refusal shows. Most conditions supply only
 * a Test, which the latch in the base class turns into the answer; the enemy condition answers by
 * itself. The feedback kinds keep the event test but replace the playing of effects with a nested
 * interaction or a HUD text.
 */
#include "game/interaction/conditions/ConditionsToInteract.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/interaction/conditions/HudMessage.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "game/player/interface/IItemsGrabber.h"

namespace Zundrel::Game::Interaction {

namespace {
// A missing provider reads as not achieved, so conditions that name an event refuse, or pass when
// checkIfNotMet inverts them.
bool Achieved(CheckableEvents::ICheckableEventsProvider* provider, const std::string& name) {
    return provider != nullptr && provider->GetCheckableEvent(name)->Achieved();
}
}  // namespace

bool ConditionToInteract::Test() {
    return Achieved(checkableEventsProvider, mandatoryPreviousEventName);
}

bool ConditionToInteractMultiple::Test() {
    for (const std::string& name : mandatoryPreviousEventNames) {
        if (!Achieved(checkableEventsProvider, name)) {
            return false;
        }
    }
    return true;
}

bool ConditionToInteractDoorIsClosed::Test() {
    Engine::SceneObject* object = door.Get();
    const IOpenClose* openClose = object != nullptr ? object->GetComponent<IOpenClose>() : nullptr;
    // A missing door, or an object without an open-close component, counts as closed and passes
    // the test.
    return openClose == nullptr || !openClose->IsOpen();
}

// Overrides the latch itself, so the inherited event name, checkIfNotMet and meetOnce play no part
// and OnConditionMet is not raised.
bool ConditionToInteractEnemyIsNotFollowing::ConditionIsMet() {
    Engine::SceneObject* object = enemy.Get();
    auto* following =
        object != nullptr
            ? object->GetComponentInChildren<IA::Enemy::Behaviour::IEnemyFollowPlayerBehaviour>(true)
            : nullptr;
    auto* killable = object != nullptr ? object->GetComponentInChildren<IA::Enemy::IKillable>(true) : nullptr;
    if (following == nullptr || killable == nullptr) {
        Engine::Log::Error("Enemy without following or killable in condition");
        return true;
    }
    if (!following->FollowingPlayer()) {
        return true;
    }
    // Reached only while the enemy is following: a dead one no longer blocks, a living one does.
    return !killable->IsAlive();
}

Engine::Task<> ConditionToInteractInteractionFeedback::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    // With no interactable set, the refusal ends at once without any feedback.
    if (Interactable* target = interactable.Get()) {
        co_await target->Interact(cancellationToken);
    }
}

Engine::Task<> ConditionToInteractTextFeedback::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    return ShowHudMessage(canvasRoot, localizationService, responseText, cancellationToken);
}

std::string ItemConditionToInteractTextFeedback::ResponseText() const {
    Engine::SceneObject* wanted = itemsFacade != nullptr && conditionItem != nullptr
                                      ? itemsFacade->GetGameplayItem(conditionItem->itemName, false, false)
                                      : nullptr;
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    IGrabbable* held = grabber != nullptr ? grabber->CurrentItem() : nullptr;
    // Items are compared by transform address, so another copy of the same item is still wrong. If
    // no live instance is found, anything held is wrong. Holding the right one falls through to
    // the without-item text, which can happen when the refusal comes from the event test.
    if (held != nullptr && (wanted == nullptr || held->ItemTransform() != &wanted->transform())) {
        return responseTextWithWrongItem;
    }
    return responseTextWithoutItem;
}

Engine::Task<> ItemConditionToInteractTextFeedback::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    return ShowHudMessage(canvasRoot, localizationService, ResponseText(), cancellationToken);
}

}  // namespace Zundrel::Game::Interaction
