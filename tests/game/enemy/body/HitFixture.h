/*
 * Adds one enemy, Guard, to the basic world, with real life, disabler, death and hitter components
 * joined to each other and to the fakes. The constructor wires the references, subscribes to the
 * events and only then runs the starts, so start-up code finds its fields filled in. From there an
 * event passes through Note, which stamps it with the game time and appends it to timeline. Start
 * feeds a hit's task through Track so that its end shows up in the same timeline.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/async/Task.h"
#include "game/enemy/body/damage/EnemyDeathManager.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

// An enemy as the hits find it: its life, AI switch, facade over a real animator, death manager and
// hitter. Their events go to `timeline` as "<seconds> <what>" (tenths); the facade's calls to `facadeCalls`.
namespace Zundrel::Game::IA::Enemy::Testing {

// States with their lengths in seconds, and the bools the hits set.
inline std::shared_ptr<Engine::AnimatorController> HitController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const char* flag : {"isAlive", "electro", "stunned", "crouch", "climb"}) {
        Engine::AnimatorParameter parameter;
        parameter.name = flag;
        parameter.type = Engine::AnimatorParameterType::Bool;
        // Only isAlive starts true. The conversion to std::string matters: comparing two char
        // pointers with == would compare addresses.
        parameter.defaultBool = std::string(flag) == "isAlive";
        controller->parameters.push_back(parameter);
    }
    Engine::AnimatorParameter random;
    random.name = "random";
    controller->parameters.push_back(random);
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    const std::pair<const char*, float> states[] = {
        {"Idle", 1.0f}, {"Fall", 2.0f},  {"Recover", 1.5f},   {"Hit", 1.0f},      {"Stand", 2.0f},
        {"Walk", 1.0f}, {"Blown", 1.0f}, {"GetUpBack", 2.0f}, {"GetUpFace", 2.0f}};
    for (const auto& [name, length] : states) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        // The two looping states run on without end; the others are over once their length has
        // passed.
        clip->loop = std::string(name) == "Idle" || std::string(name) == "Walk";
        Engine::AnimatorState state;
        state.name = name;
        state.clip = clip;
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

inline std::shared_ptr<Engine::AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class HitWorld : public EnemyBodyWorld {
protected:
    HitWorld() {
        enemy = &Object("Guard");
        animator = &enemy->AddComponent<Engine::Animator>();
        animator->runtimeAnimatorController = HitController();
        facade = &Facade(*enemy);
        // Replaces the shared lines that Facade set, so the facade's calls don't mix with other
        // notes.
        facade->lines = &facadeCalls;
        facade->animator = animator;
        life = &enemy->AddComponent<KillableEnemy>();
        life->player = player;
        life->timeAdapter = &time;
        life->gameRestarter = &restarter;
        life->cutsceneManager = &cutscenes;
        disabler = &enemy->AddComponent<Abilities::EnemyDisabler>();
        death = &enemy->AddComponent<Abilities::EnemyDeathManager>();
        death->timeAdapter = &time;
        hitter = &enemy->AddComponent<Abilities::EnemyHitter>();
        // This field takes the scene object, not the facade component itself.
        hitter->enemyAnimatorAbility = enemy;
        hitter->enemyDisabler = disabler;
        hitter->killableEnemy = life;
        hitter->enemyDeath = death;
        hitter->player = player;
        hitter->timeAdapter = &time;
        hitter->ctProvider = &ctProvider;

        // Subscribed before RunStarts, so an event raised during start-up is noted as well.
        disabler->OnDisableAI().Add([this] { Note("AI off"); });
        disabler->OnEnableAI().Add([this] { Note("AI on"); });
        life->OnBeKilled().Add([this] { Note("dead"); });
        life->OnResurrect().Add([this] { Note("alive"); });
        life->OnActiveRagdoll().Add([this] { Note("ragdoll"); });
        life->OnRestoreRagdoll().Add([this] { Note("ragdoll off"); });
        hitter->OnDeadlyHit().Add([this](float s) { Note("deadly hit " + std::to_string(std::lround(s))); });
        world.RunStarts();
    }

    void Note(const std::string& what) {
        // Rounds to the nearest tenth because summed 0.1 s frames drift: 59.99999 gives 600 and
        // prints as 60.0, where cutting off would print 59.9.
        const long tenths = std::lround(world.clock.time * 10.0);
        timeline.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + what);
    }
    // Runs a hit and notes when its task ends.
    void Start(Engine::Task<> hit) { Track(std::move(hit), *this).Forget(); }
    void KillPlayer() {
        // Cleared before the event, so a listener that checks alive finds the player dead already.
        player->alive = false;
        player->onKilledByEnemy.Invoke();
    }

    Lines timeline;
    Lines facadeCalls;
    Utils::Testing::FakeCancellationTokenProvider ctProvider;
    Engine::SceneObject* enemy = nullptr;
    Engine::Animator* animator = nullptr;
    FakeEnemyAnimator* facade = nullptr;
    KillableEnemy* life = nullptr;
    Abilities::EnemyDisabler* disabler = nullptr;
    Abilities::EnemyDeathManager* death = nullptr;
    Abilities::EnemyHitter* hitter = nullptr;

private:
    // Takes the task by value so that the coroutine frame owns it for as long as the hit runs. A
    // hit that fails throws at the await and leaves no "done" line. The world is held by reference
    // and must outlive the hit.
    static Engine::Task<> Track(Engine::Task<> hit, HitWorld& w) {
        co_await hit;
        w.Note("done");
    }
};

}  // namespace Zundrel::Game::IA::Enemy::Testing
