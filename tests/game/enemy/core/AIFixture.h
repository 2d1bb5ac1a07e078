/*
 * Sets up one enemy from a real MainEnemyAI and fake senses, so that a test can raise an event by
 * hand and read the state the AI ends in. The fakes sit on the enemy object and show their events
 * and flags as public members. A test adds its behaviours, calls Build() to wire and wake the AI,
 * starts it, and then invokes events. The scripted behaviours and the animator share one list of
 * calls, which keeps the order in which they were used.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/core/BasicAI.h"
#include "tests/game/enemy/FakeEnemyAnimator.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeKillable.h"

namespace Zundrel::Game::IA::Testing {

using Lines = std::vector<std::string>;
using Enemy::Behaviour::State;
using Enemy::Behaviour::Transition;

// A behaviour of a given State that notes its begins and ends; its answers can be held back by a gate
// each, completed by the test.
class ScriptedBehaviour final : public Enemy::Behaviour::EnemyBehaviour {
public:
    // Not owned. While it is null Note() writes nothing, so a behaviour also works outside
    // AIWorld.
    Lines* calls = nullptr;
    // Copies of a completion source share one result: the test keeps its own copy and can complete
    // it after the one here has been taken and erased.
    std::vector<Engine::TaskCompletionSource<State>> gates;  // the next answers, in order, when not empty

    void SetState(State state) { myState_ = state; }
    Engine::Task<> BeginBehaviour(Enemy::Abilities::IEnemyAnimator* a,
                                  Engine::CancellationToken ct) override {
        // Noted before the base call, so the line marks the moment of the begin, whatever the base
        // then does with the animator.
        Note("begin");
        return EnemyBehaviour::BeginBehaviour(a, ct);
    }
    // Replaces the base version without calling it; the finish is only noted.
    void SetBehaviourFinished() override { Note("finished"); }
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override {
        // The base call is an argument, so it runs even when a gate then takes the place of its
        // answer.
        return Gated(EnemyBehaviour::DoOnSeePlayer(ct));
    }
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 p, Scene::Location l,
                                      Engine::CancellationToken ct) override {
        return Gated(EnemyBehaviour::DoOnHearNoise(p, l, ct));
    }
    // Takes the next gate, if any, instead of the table's answer.
    Engine::Task<State> Gated(Engine::Task<State> tableAnswer) {
        if (gates.empty()) {
            return tableAnswer;
        }
        // Copied before the erase, because front() is a reference into the vector and would not
        // survive it.
        Engine::TaskCompletionSource<State> gate = gates.front();
        gates.erase(gates.begin());
        return gate.GetTask();
    }

private:
    // For a Patrol behaviour and the word begin the line is "Patrol begin", the form the tests
    // compare with.
    void Note(const std::string& what) {
        if (calls != nullptr) {
            calls->push_back(std::string(Enemy::Behaviour::StateName(myState_)) + " " + what);
        }
    }
};

// The sight: the test raises its events.
class FakeSight final : public Engine::Component, public Enemy::IEnemySeeTarget {
public:
    // Shows whether the AI has begun or stopped the sight. The test can raise seen and lost
    // whatever its value.
    bool looking = false;
    Engine::SceneObject* eyes = nullptr;
    // Stays false even after seen has been raised; the events alone carry a sighting.
    bool SeeTarget() const override { return false; }
    ITarget* CurrentTarget() const override { return nullptr; }
    Engine::Transform* OriginPoint() const override { return eyes != nullptr ? &eyes->transform() : nullptr; }
    float MaxDistanceToSee() const override { return 15.0f; }
    void SetMaxDistanceToSee(float) override {}
    float AngleToSee() const override { return 90.0f; }
    void SetAngleToSee(float) override {}
    Engine::Event<>& OnTargetSeen() override { return seen; }
    Engine::Event<>& OnTargetLost() override { return lost; }
    void BeginAbility() override { looking = true; }
    void StopAbility() override { looking = false; }
    void ModifySeeAngle(float) override {}
    Engine::Event<> seen;
    Engine::Event<> lost;
};

// Noise and alarm are separate events with the same arguments, so a test can check that each leads
// to its own transition. Both can be raised while listening is false.
class FakeHearing final : public Engine::Component, public Enemy::IEnemyListenNoiseAbility {
public:
    bool listening = false;
    float MinDistanceToHear() const override { return 0.2f; }
    void SetMinDistanceToHear(float) override {}
    float MaxDistanceToHear() const override { return 15.0f; }
    void SetMaxDistanceToHear(float) override {}
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearNoise() override { return noise; }
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearAlarm() override { return alarm; }
    void BeginAbility() override { listening = true; }
    void StopAbility() override { listening = false; }
    void ModifyNoiseDistance(float) override {}
    // Does nothing, so a forced noise does not come back through the noise event.
    void ForceListenNoise(Engine::Vector3, Scene::Location) override {}
    Engine::Event<Engine::Vector3, Scene::Location> noise;
    Engine::Event<Engine::Vector3, Scene::Location> alarm;
};

// The test raises the catch itself and passes the transform of the one caught. DisableAbility()
// leaves the flag as it was; only StopAbility() clears it.
class FakeCatcher final : public Engine::Component, public Enemy::IEnemyPlayerCatcher {
public:
    bool catching = false;
    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return caught; }
    void DisableAbility() override {}
    void BeginAbility() override { catching = true; }
    void StopAbility() override { catching = false; }
    Engine::Event<Engine::Transform*> caught;
};

// A killer whose kill lasts until the test completes it.
class FakeKiller final : public Engine::Component, public Enemy::IEnemyPlayerKiller {
public:
    int kills = 0;
    // Empty until the first Kill(), so a test must see a kill counted before it completes this.
    std::optional<Engine::TaskCompletionSource<void>> kill;
    Engine::Event<>& OnKillPlayerBegin() override { return begin_; }
    Engine::Event<>& OnPlayerIsDead() override { return dead_; }
    ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(Enemy::Abilities::IEnemyAnimator*, Engine::Vector3,
                        Engine::CancellationToken) override {
        ++kills;
        // A new source for each kill, since a completed one cannot be completed again. It replaces
        // the previous one, so a test ends one kill before it causes the next.
        kill.emplace();
        return kill->GetTask();
    }

private:
    Engine::Event<> begin_;
    Engine::Event<> dead_;
};

// One enemy: a walker, an animator, a disabler, sight, hearing and a catcher beside a MainEnemyAI, and a
// behaviour per listed State (Patrol first). Build() wakes it with the given table.
class AIWorld {
public:
    // The member initialisers have attached the fakes by now. Switching the enemy off holds back
    // the waking of the orchestrator added later, so Build() can fill in its fields first.
    AIWorld() { enemy.SetActive(false); }

    // Puts the behaviour on a child of the enemy named after its state. The tests call this before
    // Build(), so the provider's list is complete when the orchestrator wakes.
    ScriptedBehaviour& Behaviour(State state) {
        auto& behaviour =
            world.CreateObject(std::string(Enemy::Behaviour::StateName(state)).c_str(), &enemy, &scene)
                .AddComponent<ScriptedBehaviour>();
        behaviour.SetState(state);
        behaviour.calls = &calls;
        // The provider serves the first record of a state, so a second behaviour for the same
        // state would not be served.
        provider.behavioursForStates.push_back({state, &behaviour});
        return behaviour;
    }
    // Adds the orchestrator last, so it finds every sibling when it wakes.
    Enemy::MainEnemyAI& Build(std::vector<Enemy::Behaviour::StateTransitionState> table) {
        auto& main = enemy.AddComponent<Enemy::MainEnemyAI>();
        main.beginWithState = &start;
        main.animator = &enemy;
        main.enemyDisabler = &disabler;
        main.behavioursProvider = &provider;
        main.stateTransitions = std::move(table);
        main.debug = true;
        animator.calls = &calls;
        // Must follow the assignments above: the table is read on waking, and a repeated pair in
        // it is already logged when Build() returns.
        enemy.SetActive(true);
        ai = &main;
        return main;
    }
    // Needs Build() first, as ai is null until then. The list is cleared after the start, so later
    // expectations cover only what follows it; a test of the start itself calls StartAI()
    // directly.
    void Start() {
        ai->StartAI(source.Token()).Forget();
        calls.clear();
    }
    // Frames(5) makes five steps of 0.1, which is 0.5 in all.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // Dereferences the current behaviour, so it cannot be used after a failed start, which leaves
    // none.
    State Current() const { return ai->EnemyBehaviour()->MyState(); }

    // Members are constructed in this order and depend on it: the loop takes the world, the
    // scheduler its clock, the phases both, and the component references need the enemy. One moved
    // above something it uses would read an object not yet constructed.
    Engine::CaptureSink log;
    Lines calls;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Scene& scene = world.CreateScene("Level");
    Engine::SceneObject& enemy = world.CreateObject("Guard", nullptr, &scene);
    Engine::SceneObject& eyes = world.CreateObject("Eyes", &enemy, &scene);
    FakeEnemyWalker& walker = enemy.AddComponent<FakeEnemyWalker>();
    FakeEnemyAnimator& animator = enemy.AddComponent<FakeEnemyAnimator>();
    Enemy::Abilities::EnemyDisabler& disabler = enemy.AddComponent<Enemy::Abilities::EnemyDisabler>();
    FakeSight& sight = enemy.AddComponent<FakeSight>();
    FakeHearing& hearing = enemy.AddComponent<FakeHearing>();
    FakeCatcher& catcher = enemy.AddComponent<FakeCatcher>();
    Enemy::Behaviour::BehaviourFromStateProvider& provider =
        enemy.AddComponent<Enemy::Behaviour::BehaviourFromStateProvider>();
    Enemy::EnemyInitialStatePosition& start = enemy.AddComponent<Enemy::EnemyInitialStatePosition>();
    Engine::CancellationTokenSource source;
    Enemy::MainEnemyAI* ai = nullptr;
};

}  // namespace Zundrel::Game::IA::Testing
