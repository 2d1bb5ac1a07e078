#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/interface/IRewardedVideoShown.h"
#include "game/puzzles/interface/IRestorer.h"
#include "game/puzzles/startingroom/ItemPositionRestorer.h"

namespace Zundrel::Game::Puzzles {

// A set of interactables used one at a time: each use of the set interacts one of its still-enabled members,
// drawn at random (each member decides by its own interaction whether it stays enabled). Using the last one
// switches an object off and achieves the run-out event; the reward of the rewarded-video button restores
// the whole set.
class InteractableSerialSetManager final : public Engine::Component,
                                           public Interaction::IOnInteract,
                                           public Puzles::IRestorer {
public:
    Engine::Ref<Engine::SceneObject> objectToUnactiveWhenAll;
    std::vector<Engine::Ref<Engine::SceneObject>> interactables;
    Engine::Ref<Engine::SceneObject> rewardedVideoEvent;  // the object of the rewarded-video button
    std::string achieveEventOnRunOutOfInteractables;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToUnactiveWhenAll", &InteractableSerialSetManager::objectToUnactiveWhenAll);
        f.Field("interactables", &InteractableSerialSetManager::interactables);
        f.Field("rewardedVideoEvent", &InteractableSerialSetManager::rewardedVideoEvent);
        f.Field("achieveEventOnRunOutOfInteractables",
                &InteractableSerialSetManager::achieveEventOnRunOutOfInteractables);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractableSerialSetManager::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    // A set with no enabled member logs and does nothing.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    // The object back on, every member restored and enabled, the run-out event failed.
    void Restore() override;

private:
    Engine::Ref<Engine::Component> reward_;  // the button whose reward restores the set
    Engine::EventHandle rewardHandle_;
};

// A trigger volume on an enemy's way: an enemy walking through puts the listed loose items back.
class CallToRestorerOnEnemyTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<ItemPositionRestorer> restorer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("restorer", &CallToRestorerOnEnemyTriggerEnter::restorer);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::Puzzles
