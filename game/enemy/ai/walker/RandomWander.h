/*
 * Holds the settings and state of an enemy that strolls between random points. References and
 * tuning values come in through DeclareFields and the clock through DeclareInjections. The work is
 * split between engine callbacks and private steps, and the pause at an arrival is a task, so it
 * can span frames. The private flags carry the state from one callback to the next, and two of
 * them can be read from outside.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Wanders on its own, without the orchestrator: random reachable points within wanderRadius around the
// enemy, with an idle of 2 to 7 s at each arrival.
class RandomWander : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<EnemyWalkerNavigation> enemyWalker;
    Engine::Ref<PathCalculatorAbilityNavigation> pathCalculator;
    float dampTimeForAnimator = 0.0f;
    float dampDeltaTimeForAnimator = 0.0f;
    int idleClips = 0;  // idle animations to draw from
    float wanderRadius = 2.0f;

    // Null until injection has run. It is a plain pointer, so this class does not own the clock.
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &RandomWander::animator);
        f.Field("enemyWalker", &RandomWander::enemyWalker);
        f.Field("pathCalculator", &RandomWander::pathCalculator);
        f.Field("dampTimeForAnimator", &RandomWander::dampTimeForAnimator);
        f.Field("dampDeltaTimeForAnimator", &RandomWander::dampDeltaTimeForAnimator);
        f.Field("idleClips", &RandomWander::idleClips);
        // The only field here declared with a constraint: a radius of 0 is allowed, one below 0 is
        // not.
        f.Field("wanderRadius", &RandomWander::wanderRadius, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RandomWander::timeAdapter);
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    // True from construction on, because wandering_ starts as true, so it does not prove that a
    // walk has begun.
    bool Wandering() const { return wandering_; }
    bool Waiting() const { return waiting_; }

private:
    void BeginWandering();
    void EndWandering();
    void OnArrival();
    Engine::Task<> IdleThenWander();
    void NewDestination();

    bool wandering_ = true;
    bool waiting_ = false;
    bool subscribed_ = false;
    bool retryNextFrame_ = false;  // the last call used up its draws
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
