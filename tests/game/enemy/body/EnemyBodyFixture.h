/*
 * Builds the world that enemy tests run in and fakes what an enemy talks to. EnemyBodyWorld holds
 * the engine parts, the fakes and the player; a test adds objects through its helpers, then moves
 * time on with Frames or Seconds. The fakes answer at once: their tasks come back already
 * completed, so code that awaits them needs no frame to go on. What an enemy asks of its facade
 * ends up in a Lines vector that the facade borrows, and cutscene listeners are told when a test
 * calls Begin.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/tween/Tween.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/cutscenes/FakeCutscene.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/player/FakePlayer.h"

// A small world for the enemy body tests: a frame loop of 0.1 s frames, the player, the game's event hub,
// cutscenes by name and duration, and an animator facade that notes what it is asked.
namespace Zundrel::Game::IA::Enemy::Testing {

using Lines = std::vector<std::string>;

class FakeCutscene final : public Cutscenes::Testing::FakeCutscene {
public:
    FakeCutscene(Engine::Transform& at, std::string name, float length)
        : Cutscenes::Testing::FakeCutscene(at, std::move(name)) {
        duration = length;
        left = length;
    }
};

// Cutscenes that only begin: Begin(name) records the name as the last played and raises OnCutsceneBegin.
class FakeCutsceneManager final : public Cutscenes::ICutsceneManager {
public:
    std::vector<Cutscenes::ICutscene*> cutscenes;
    std::string last;
    Engine::Event<> begin, skip, end;

    // The name is stored before the event goes out, so a listener that asks LastCutscenePlayedName
    // already gets the new one. IsPlaying stays false throughout.
    void Begin(const std::string& name) {
        last = name;
        begin.Invoke();
    }

    const std::vector<Cutscenes::ICutscene*>& Cutscenes() const override { return cutscenes; }
    Engine::Task<> PlayCutscene(const std::string&, float, bool, bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return begin; }
    Engine::Event<>& OnCutsceneSkip() override { return skip; }
    Engine::Event<>& OnCutsceneEnd() override { return end; }
    void StopCutscene(const std::string&) override {}
    void StopCutscenes() override {}
    Engine::Task<> PlayCutscene(Cutscenes::ICutscene*, float, bool, bool,
                                Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    const std::string& LastCutscenePlayedName() const override { return last; }
};

// The animator facade: notes its calls into `lines` ("StopWalking", "StartWalking", ...) and hands out a
// real animator when one is set.
class FakeEnemyAnimator final : public Engine::Component,
                                public Abilities::IEnemyAnimator,
                                public IDeactivatable {
public:
    // Borrowed, not owned: the vector must outlive the last noted call. While it is null, calls
    // are accepted but leave no line.
    Lines* lines = nullptr;
    Engine::Animator* animator = nullptr;
    // Writing this field directly changes the state without a line; SetDisabled changes it and
    // notes it, even when the value stays the same.
    bool disabled = false;
    bool interacting = false;
    Engine::Transform* catchAt = nullptr;
    IEnemyWalker* walker = nullptr;

    bool Disabled() const override { return disabled; }
    void SetDisabled(bool value) override {
        disabled = value;
        Note(value ? "Disabled" : "Enabled");
    }

    Engine::Event<>& OnTryCatchPlayer() override { return tryCatch_; }
    // A test has to raise these events itself: StopWalking and StopToInteract note a line but
    // leave the events silent.
    Engine::Event<>& OnStopWalking() override { return e_[0]; }
    Engine::Event<>& OnStopWhenSeePlayer() override { return e_[1]; }
    Engine::Event<>& OnStopToInteract() override { return e_[2]; }
    Engine::Event<float>& OnPlayCustomClip() override { return clip_; }
    IEnemyWalker* EnemyWalker() const override { return walker; }
    Engine::Transform* TransformToCatchPlayer() const override { return catchAt; }
    void SetTransformToCatchPlayer(Engine::Transform* value) override { catchAt = value; }
    Engine::Animator* Animator() const override { return animator; }
    bool InteractingWithPlayer() const override { return interacting; }
    void SetInteractingWithPlayer(bool value) override { interacting = value; }
    bool Running() const override { return false; }
    void Init(IEnemyWalker*) override {}
    void StopToInteract() override { Note("StopToInteract"); }
    void StopWalking() override { Note("StopWalking"); }
    // Passing false gives the same line as the overload without arguments, so the lines can't tell
    // the two apart. Running stays false even after StartRunning.
    void StartWalking(bool run) override { Note(run ? "StartRunning" : "StartWalking"); }
    void StartWalking() override { Note("StartWalking"); }
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken) override {
        Note("SeePlayerReaction");
        return Engine::CompletedTask();
    }
    // Sleep, the crouching calls, StartClimbing, GetUp, Rest and OnResurrect leave no line, so an
    // absent line doesn't prove that they weren't called.
    void Sleep() override {}
    void StartCrouching() override {}
    void StopCrouching() override {}
    void StartClimbing(bool) override {}
    void StopClimbing() override { Note("StopClimbing"); }
    Engine::Task<> GetUp(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void Rest() override {}
    void OnResurrect() override {}
    // The custom animation calls report success at once without touching the animator or noting a
    // line, so the caller goes straight on to what follows the clip.
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*>, bool) override {
        return Engine::FromResult(true);
    }
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*>, bool, float) override {
        return Engine::FromResult(true);
    }
    Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(Engine::Transform*,
                                                             std::vector<const Engine::AnimationClip*>, bool,
                                                             float) override {
        return Engine::FromResult(true);
    }

private:
    void Note(const std::string& line) {
        if (lines != nullptr) {
            lines->push_back(line);
        }
    }
    Engine::Event<> tryCatch_;
    Engine::Event<> e_[3];
    Engine::Event<float> clip_;
};

class PlayerComponent final : public Engine::Component, public Player::Testing::FakePlayer {};

// An enemy controller with the attack states (lengths in seconds) and the pose flags.
inline std::shared_ptr<Engine::AnimatorController> EnemyController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const char* flag : {"climb", "crouch", "attacking"}) {
        Engine::AnimatorParameter parameter;
        parameter.name = flag;
        parameter.type = Engine::AnimatorParameterType::Bool;
        controller->parameters.push_back(parameter);
    }
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    const std::pair<const char*, float> states[] = {
        {"Idle", 1.0f},           {"Attack", 2.0f}, {"CrouchAttack", 3.0f}, {"DownAttack", 4.0f},
        {"AttackClimbing", 5.0f}, {"GetUp", 1.5f},  {"Bite", 0.7f}};
    for (const auto& [name, length] : states) {
        // Every state gets its own clip under the state's name, so looking up the clip or the
        // state by that name leads to the same length. The state shares ownership, which keeps the
        // clip alive after this loop.
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        Engine::AnimatorState state;
        state.name = name;
        state.clip = clip;
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

// Member order matters here: loop, scheduler and phases take references to members declared above
// them, and members are destroyed in reverse. The lines, the fakes and the cutscene list stand
// above the world, so they are still alive while it is torn down.
class EnemyBodyWorld {
protected:
    EnemyBodyWorld() {
        tweens.Install(world, loop);
        Engine::SceneObject& body = Object("Player");
        player = &body.AddComponent<PlayerComponent>();
        player->bodyTransform = &body.transform();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // Adds 0.5 before the cast so that the count is rounded, not cut off: 59.8 s gives 598.5 and
    // so 598 frames, even if the product lands just under 598. Less than 0.05 s runs no frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5)); }
    Engine::SceneObject& Object(const char* name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    FakeCutscene& Cutscene(const char* name, float duration) {
        // The list owns the cutscenes through unique_ptr, so the manager's raw pointers and the
        // returned reference stay valid when the vector grows.
        cutsceneList.push_back(std::make_unique<FakeCutscene>(Object(name).transform(), name, duration));
        cutscenes.cutscenes.push_back(cutsceneList.back().get());
        return *cutsceneList.back();
    }
    FakeEnemyAnimator& Facade(Engine::SceneObject& enemy) {
        auto& facade = enemy.AddComponent<FakeEnemyAnimator>();
        // Points the facade at the shared lines; a fixture that wants its calls kept apart can set
        // the field again afterwards.
        facade.lines = &lines;
        return facade;
    }

    Engine::CaptureSink log;
    Lines lines;
    Utils::Testing::FakeTimeAdapter time;
    Game::Testing::FakeGameRestarter restarter;
    FakeCutsceneManager cutscenes;
    std::vector<std::unique_ptr<FakeCutscene>> cutsceneList;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::Scene& scene = world.CreateScene("Level");
    PlayerComponent* player = nullptr;
};

}  // namespace Zundrel::Game::IA::Enemy::Testing
