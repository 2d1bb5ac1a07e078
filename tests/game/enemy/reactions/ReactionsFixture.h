/*
 * Builds fake enemies whose events a test raises by hand, and records what the reactions under
 * test do as text. MakeEnemy puts the sources on one object and its child, and OnEnemy then hangs
 * a reaction below that object and starts it. The test invokes a source's event, and the outcome
 * shows in the facade's requests or in watched checkable events. Both write to the same list, so
 * the order between them can be checked too. Performances stay open until the test ends them with
 * Finish.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/interface/IEnemyPatrolBehaviour.h"
#include "game/enemy/body/interface/IEnemyTemporarilyDisabler.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeKillable.h"
#include "tests/game/enemy/StubEnemyBehaviour.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

// The enemy-event reactions' world: an enemy object with the sources the reactions find (chase, patrol,
// hearing, life, temporary disable, a facade that performs on request), a sound provider that notes what
// it plays, checkable events and the enemies' starter.
namespace Zundrel::Game::IA::Enemy::ReactionsTesting {

using Lines = std::vector<std::string>;

// The test plays the chase itself: Start_ and Stop_ change the flag and raise the matching event,
// while seePlayer is invoked directly.
class FakeChase final : public Engine::Component, public Behaviour::IEnemyFollowPlayerBehaviour {
public:
    bool following = false;
    Engine::Event<> seePlayer, start, stop;

    Engine::Event<>& OnSeePlayerReaction() override { return seePlayer; }
    Engine::Event<>& OnStartFollowingPlayer() override { return start; }
    Engine::Event<>& OnStopFollowingPlayer() override { return stop; }
    bool FollowingPlayer() const override { return following; }

    void Start_() {
        // Set before the event goes out, so a listener that asks FollowingPlayer() from its
        // handler already gets the new answer. Stop_ keeps the same order.
        following = true;
        start.Invoke();
    }
    void Stop_() {
        following = false;
        stop.Invoke();
    }
};

// Reports the Patrol state and no aggression; the three events are raised by the test through the
// public fields.
class FakePatrol final : public Engine::Component,
                         public Behaviour::IEnemyPatrolBehaviour,
                         public IA::Testing::StubEnemyBehaviour {
public:
    Engine::Event<float> hear;
    Engine::Event<> begin, reach;

    Behaviour::State MyState() const override { return Behaviour::State::Patrol; }
    bool IsAgressiveBehaviour() const override { return false; }
    Engine::Event<float>& OnPatrolHearNoise() override { return hear; }
    Engine::Event<>& OnBeginPatrol() override { return begin; }
    Engine::Event<>& OnReachPatrolWaypoint() override { return reach; }
};

// Hearing without any distance logic: the limits are fixed at 0 and 10 and their setters change
// nothing, so a noise is never filtered out here.
class FakeHearing final : public Engine::Component, public IEnemyListenNoiseAbility {
public:
    Engine::Event<Engine::Vector3, Scene::Location> noise, alarm;

    void BeginAbility() override {}
    void StopAbility() override {}
    void ModifyNoiseDistance(float) override {}
    float MinDistanceToHear() const override { return 0.0f; }
    void SetMinDistanceToHear(float) override {}
    float MaxDistanceToHear() const override { return 10.0f; }
    void SetMaxDistanceToHear(float) override {}
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearNoise() override { return noise; }
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearAlarm() override { return alarm; }
    void ForceListenNoise(Engine::Vector3 position, Scene::Location location) override {
        // Raises the ordinary noise event within the call, however far the position is. The alarm
        // has no such method; a test invokes its field.
        noise.Invoke(position, location);
    }
};

// Carries true or false with the event and keeps no state, so a listener has only the argument to
// go by.
class FakeTemporaryDisabler final : public Engine::Component, public Abilities::IEnemyTemporarilyDisabler {
public:
    Engine::Event<bool> disabled;
    Engine::Event<bool>& OnTemporarilyDisabled() override { return disabled; }
};

class FakeEnemiesStarter final : public Engine::Component, public IEnemiesStarter {
public:
    std::vector<Engine::SceneObject*> enemies;
    Engine::Event<> dead;

    Engine::Event<>& OnPlayerIsDead() override { return dead; }
    // Returns a copy of the list: a caller that walks it is not disturbed if the test changes
    // enemies meanwhile. The objects themselves are not owned here.
    std::vector<Engine::SceneObject*> Enemies() const override { return enemies; }
    void HideEnemiesOnCutscene() override {}
    // Already complete on return, so a caller that awaits the showing is not held up.
    Engine::Task<> ShowEnemiesAfterCutscene(bool) override { return Engine::CompletedTask(); }
};

// A facade whose performances at a spot end when the test says (Finish), true or false; it notes each
// request as "perform <clips> walk|stay <time>".
class PerformingFacade final : public Engine::Component,
                               public Abilities::IEnemyAnimator,
                               public IDeactivatable {
public:
    // May stay null; requests are then not noted, but they still add an entry to pending.
    Lines* lines = nullptr;
    Engine::Animator* animator = nullptr;
    IEnemyWalker* walker = nullptr;
    bool running = false;
    bool disabled = false;
    // One entry for each request not yet finished, oldest first. A test can read its size to see
    // how many performances are open.
    std::vector<Engine::TaskCompletionSource<bool>> pending;

    // Ends the oldest performance under way.
    void Finish(bool completed) {
        // There must be an open performance, since front() on an empty vector is undefined. The
        // entry is copied and removed before the result is set, because setting it may resume a
        // waiter that at once asks for another performance and so changes this vector.
        Engine::TaskCompletionSource<bool> first = pending.front();
        pending.erase(pending.begin());
        first.SetResult(completed);
    }

    bool Disabled() const override { return disabled; }
    void SetDisabled(bool value) override { disabled = value; }
    Engine::Event<>& OnTryCatchPlayer() override { return tryCatch; }
    Engine::Event<>& OnStopWalking() override { return stopWalking; }
    Engine::Event<>& OnStopWhenSeePlayer() override { return stopWhenSeePlayer; }
    Engine::Event<>& OnStopToInteract() override { return stopToInteract; }
    Engine::Event<float>& OnPlayCustomClip() override { return clip_; }
    IEnemyWalker* EnemyWalker() const override { return walker; }
    Engine::Transform* TransformToCatchPlayer() const override { return nullptr; }
    void SetTransformToCatchPlayer(Engine::Transform*) override {}
    Engine::Animator* Animator() const override { return animator; }
    // Stays false whatever the setter below is given, so reactions that ask always see an enemy
    // free of the player.
    bool InteractingWithPlayer() const override { return false; }
    void SetInteractingWithPlayer(bool) override {}
    bool Running() const override { return running; }
    void Init(IEnemyWalker* value) override { walker = value; }
    void StopToInteract() override {}
    void StopWalking() override {}
    void StartWalking(bool) override {}
    void StartWalking() override {}
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void Sleep() override {}
    void StartCrouching() override {}
    void StopCrouching() override {}
    void StartClimbing(bool) override {}
    void StopClimbing() override {}
    Engine::Task<> GetUp(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void Rest() override {}
    void OnResurrect() override {}
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips,
                                           bool walk) override {
        // Both short forms end in the same method with the facade's own transform as the spot, so
        // their notes carry its name: on an object "Cook", clip "Wave" without walking gives
        // "perform Wave stay 0 at Cook".
        return StopAtTransformAndPlayCustomAnimation(&transform(), std::move(clips), walk, 0.0f);
    }
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips, bool walk,
                                           float time) override {
        return StopAtTransformAndPlayCustomAnimation(&transform(), std::move(clips), walk, time);
    }
    Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(Engine::Transform* at,
                                                             std::vector<const Engine::AnimationClip*> clips,
                                                             bool walk, float time) override {
        std::string line = "perform";
        for (const Engine::AnimationClip* c : clips) {
            // A null clip is written as "null" instead of being read, so a reaction that passes
            // one on shows up in the notes.
            line += " " + (c != nullptr ? c->name : std::string("null"));
        }
        line += walk ? " walk " : " stay ";
        // The time is cut to whole seconds: 2.5 is noted as 2.
        line += std::to_string(static_cast<int>(time));
        // A null spot leaves the suffix out, so the note also tells whether the request named a
        // place.
        if (at != nullptr) {
            line += " at " + at->Owner().name;
        }
        if (lines != nullptr) {
            lines->push_back(line);
        }
        // The returned task stays open until Finish reaches this entry; a reaction awaiting it is
        // held there for as long as the test wants.
        pending.emplace_back();
        return pending.back().GetTask();
    }

    Engine::Event<> tryCatch, stopWalking, stopWhenSeePlayer, stopToInteract;

private:
    Engine::Event<float> clip_;
};

// One enemy object with every source, children for the reactions, and the shared services.
class ReactionsWorld : public Testing::EnemyBodyWorld {
protected:
    // Plain pointers into objects owned by the world; they must not be used after the enemy or its
    // body is destroyed.
    struct EnemyParts {
        Engine::SceneObject* object = nullptr;
        FakeChase* chase = nullptr;
        FakePatrol* patrol = nullptr;
        FakeHearing* hearing = nullptr;
        IA::Testing::FakeKillable* life = nullptr;
        FakeTemporaryDisabler* disabler = nullptr;
        PerformingFacade* facade = nullptr;
    };

    // Adds the sources before any reaction exists, so a reaction hung on later can find them when
    // it wakes or starts.
    EnemyParts MakeEnemy(const char* name) {
        EnemyParts e;
        e.object = &Object(name);
        e.chase = &e.object->AddComponent<FakeChase>();
        e.patrol = &e.object->AddComponent<FakePatrol>();
        e.hearing = &e.object->AddComponent<FakeHearing>();
        e.life = &e.object->AddComponent<IA::Testing::FakeKillable>();
        e.facade = &e.object->AddComponent<PerformingFacade>();
        e.facade->lines = &lines;
        // The disabler sits on a child, not on the enemy itself, so a reaction finds it only if
        // its search reaches the enemy's children.
        Engine::SceneObject& body = Object("Body", e.object);
        e.disabler = &body.AddComponent<FakeTemporaryDisabler>();
        return e;
    }

    // A component on a child of the enemy, its fields set by `setUp` before it starts.
    template <class T, class SetUp>
    T& OnEnemy(Engine::SceneObject& enemy, SetUp&& setUp) {
        // Dormant until setUp has run, so the fields are filled before the component wakes. The
        // type's name serves only as a label; its text differs between compilers and should not be
        // compared.
        Engine::SceneObject& holder = world.CreateDormant(typeid(T).name(), &enemy, scene);
        T& component = holder.AddComponent<T>();
        setUp(component);
        world.Awaken(holder);
        world.RunStarts();
        return component;
    }
    template <class T>
    T& OnEnemy(Engine::SceneObject& enemy) {
        // For reactions that need no fields set and find what they use on their own.
        return OnEnemy<T>(enemy, [](T&) {});
    }

    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> Event(const std::string& name) {
        return checkables.GetCheckableEvent(name);
    }
    // Notes "achieved <name>" and "failed <name>" for the event.
    void Watch(const std::string& name) {
        auto e = Event(name);
        // The name is captured by value: the parameter is a reference that may be gone when the
        // event is raised. The handler also holds this, so the event must not be raised after the
        // fixture ends.
        e->OnAchieve().Add([this, name] { lines.push_back("achieved " + name); });
        e->OnFail().Add([this, name] { lines.push_back("failed " + name); });
    }

    // Not wired up by MakeEnemy or OnEnemy: a reaction that needs one of these gets its address in
    // its setUp.
    Audio::Testing::FakeAudioProvider audio;
    CheckableEvents::CheckableEventsProvider checkables;
    Utils::Testing::FakeCancellationTokenProvider tokens;
};

}  // namespace Zundrel::Game::IA::Enemy::ReactionsTesting
