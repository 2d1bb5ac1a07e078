#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/flow/interface/IGameRestarter.h"

// Components that switch a level's objects when it starts, and a timer of play that achieves an event.
namespace Zundrel::Game::Environment {

// Shows one variant of a set, picked at random when it starts: every listed object goes off, one comes on.
class ActiveRandomObjectFromList : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    // Also switches on everything below the chosen object, inactive parts included.
    bool activeChildren = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objects", &ActiveRandomObjectFromList::objects);
        f.Field("activeChildren", &ActiveRandomObjectFromList::activeChildren);
    }

    void Start() override { OnStart(); }

protected:
    virtual void OnStart() { ChooseVariant(); }
    // Nothing with an empty list.
    void ChooseVariant();
    // Switches the object on and, with activeChildren, everything below it.
    void Activate(Engine::SceneObject& object) const;
};

// The same choice made again at every start of a level instead of when it starts.
class ActiveRandomObjectOnStartLevel final : public ActiveRandomObjectFromList {
public:
    IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActiveRandomObjectOnStartLevel::gameRestarter);
    }

    void OnDestroy() override;

protected:
    void OnStart() override;

private:
    Engine::EventHandle startLevel_;
};

// Sets objects on or off when it starts, by a flag that lasts the whole run.
class ActiveObjectOnStartIfPersistentCheckableEvent final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;
    std::string eventToCheckName;
    // The state the objects take while the flag is achieved; the opposite otherwise.
    bool activeIfAchieved = true;
    CheckableEvents::IPersistentCheckableEventsProvider* persistentCheckableEventsProvider =
        nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToActive", &ActiveObjectOnStartIfPersistentCheckableEvent::objectsToActive);
        f.Field("eventToCheckName", &ActiveObjectOnStartIfPersistentCheckableEvent::eventToCheckName);
        f.Field("activeIfAchieved", &ActiveObjectOnStartIfPersistentCheckableEvent::activeIfAchieved);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActiveObjectOnStartIfPersistentCheckableEvent::persistentCheckableEventsProvider);
    }

    void Start() override;
};

// Achieves an event once the given seconds of play (game time) have passed; a once-only event that is
// already achieved is tried again every frame until it can be achieved. Stops at the end of the game.
class AchieveCheckableEventOnTimePlaying final : public Engine::Component {
public:
    int secondsToWait = 0;
    std::string eventToAchieveName;
    bool achieveEventJustOnce = true;
    bool countDown = true;        // running; set when it starts
    float secondsWaiting = 0.0f;  // left before the event is tried
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;                                       // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("secondsToWait", &AchieveCheckableEventOnTimePlaying::secondsToWait, Engine::kNotNegative);
        f.Field("eventToAchieveName", &AchieveCheckableEventOnTimePlaying::eventToAchieveName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnTimePlaying::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnTimePlaying::checkableEventsProvider);
        f.Inject(&AchieveCheckableEventOnTimePlaying::gameRestarter);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs the countdown again from where it stopped.
    void BeginCountTime() { countDown = true; }

private:
    void StopCount() { countDown = false; }

    Engine::EventHandle endGame_;
};

}  // namespace Zundrel::Game::Environment
