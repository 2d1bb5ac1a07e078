/*
 * Spends a set of interactables one random member per use and refills it when a rewarded video has
 * been shown. Awake subscribes Restore to the button's event, DoOnInteract picks and uses a
 * member, and Restore undoes the run-out. No count is stored: what is left is read from the
 * members' own enabled flags at each use. A separate trigger component puts loose items back when
 * an enemy enters it, and records the moves while tracing is on.
 */
#include "game/puzzles/setups/InteractableSerialSetManager.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/trace/Trace.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Puzzles {

void InteractableSerialSetManager::Awake() {
    // An empty field is accepted without a log, and the set then has no reward; an object that
    // lacks the button is logged.
    const Engine::SceneObject* button = rewardedVideoEvent.Get();
    if (button == nullptr) {
        return;
    }
    auto* reward = button->GetComponent<Interaction::IRewardedVideoShown>();
    if (reward == nullptr) {
        Engine::Log::Error("InteractableSerialSetManager on '" + gameObject().name +
                           "': field 'rewardedVideoEvent' ('" + button->name +
                           "') has no rewarded-video button; no reward restores the set");
        return;
    }
    // Held as a Ref so that OnDestroy can tell whether the button still exists before it
    // unsubscribes; the callback captures this and must not outlive it.
    reward_ = Engine::ComponentOf(reward);
    rewardHandle_ = reward->RewardedVideoShown().Add([this] { Restore(); });
}

void InteractableSerialSetManager::OnDestroy() {
    if (Engine::Component* button = reward_.Get()) {
        dynamic_cast<Interaction::IRewardedVideoShown*>(button)->RewardedVideoShown().Remove(rewardHandle_);
    }
}

Engine::Task<> InteractableSerialSetManager::DoOnInteract(Engine::CancellationToken cancellationToken) {
    std::vector<Interaction::IInteractable*> enabled;
    for (const Engine::Ref<Engine::SceneObject>& member : interactables) {
        const Engine::SceneObject* object = member.Get();
        auto* interactable = object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
        if (interactable != nullptr && interactable->Enabled()) {
            enabled.push_back(interactable);
        }
    }
    if (enabled.empty()) {
        Engine::Log::Error("InteractableSerialSetManager on '" + gameObject().name +
                           "': no member of field 'interactables' is enabled; nothing is used");
        co_return;
    }
    // Decided before the use, because the member may switch itself off during it. With three
    // enabled this is false; with one it is true, so the object goes off before the interaction
    // and the event is achieved after it.
    const bool last = enabled.size() == 1;
    if (last) {
        if (Engine::SceneObject* object = objectToUnactiveWhenAll.Get()) {
            object->SetActive(false);
        }
    }
    // The upper bound is exclusive: three enabled members give index 0, 1 or 2.
    Interaction::IInteractable* chosen =
        enabled[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(enabled.size())))];
    Engine::Task<bool> use = chosen->Interact(cancellationToken);
    co_await use;
    if (last) {
        checkableEventsProvider->GetCheckableEvent(achieveEventOnRunOutOfInteractables)->Achieve();
    }
}

void InteractableSerialSetManager::Restore() {
    if (Engine::SceneObject* object = objectToUnactiveWhenAll.Get()) {
        object->SetActive(true);
    }
    for (const Engine::Ref<Engine::SceneObject>& member : interactables) {
        Engine::SceneObject* object = member.Get();
        if (object == nullptr) {
            continue;
        }
        // A member's object may carry this very component, and calling it again would recurse
        // without end.
        if (auto* restorer = object->GetComponent<Puzles::IRestorer>();
            restorer != nullptr && restorer != this) {
            restorer->Restore();
        }
        // Comes after the member's own restorer, so the member ends enabled whatever that restorer
        // did to the flag.
        if (auto* interactable = object->GetComponent<Interaction::IInteractable>()) {
            interactable->SetEnabled(true);
        }
    }
    checkableEventsProvider->GetCheckableEvent(achieveEventOnRunOutOfInteractables)->Fail();
}

void CallToRestorerOnEnemyTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject().GetComponent<IA::Enemy::IAI>() == nullptr) {
        return;
    }
    if (ItemPositionRestorer* items = restorer.Get()) {
        if (!Engine::Trace::IsEnabled()) {
            items->RestoreItems();
            return;
        }
        // Traced as where each item was and where it was put back.
        std::vector<const Engine::SceneObject*> objects;
        // Grows in step with objects, so index i means the same item in both. For the items A,
        // empty, B both hold two entries, and B is at index 1.
        nlohmann::ordered_json moved = nlohmann::ordered_json::array();
        for (const Engine::Ref<Engine::SceneObject>& item : items->itemsToRestore) {
            if (const Engine::SceneObject* object = item.Get()) {
                objects.push_back(object);
                moved.push_back({{"item", object->name},
                                 {"from", Engine::Trace::Position(object->transform().position())}});
            }
        }
        items->RestoreItems();
        // Read only after RestoreItems has run, which makes these the final positions.
        for (size_t i = 0; i < objects.size(); ++i) {
            moved[i]["to"] = Engine::Trace::Position(objects[i]->transform().position());
        }
        Engine::Trace::Record(
            "puzzles", "ItemsRestored",
            {{"by", other.gameObject().name}, {"restorer", items->gameObject().name}, {"items", moved}});
    } else {
        Engine::Log::Error("CallToRestorerOnEnemyTriggerEnter on '" + gameObject().name +
                           "': field 'restorer' is empty; nothing is put back");
    }
}

}  // namespace Zundrel::Game::Puzzles
