#pragma once

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/ByDifficultyDataProvider.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/GameScore.h"
#include "game/flow/interface/GameTimer.h"
#include "game/world/interface/MovementController.h"

// Props that move while the level's game timer runs, sped up, reset and paused by code entries.
namespace Zundrel::Game::Environment {

// Slides back and forth between its rest pose and a far point while a timer run lasts. A leg lasts
// animDuration x the speed at the run's start; later speed changes set the time scale to the speed.
class DoMovementWhileTimer final : public MovementController {
public:
    Engine::Ref<Timer::GameTimer> gameTimer;
    float animDuration = 1.0f;
    float speed = 1.0f;
    Engine::Ref<Engine::SceneObject> goToTransform;
    Engine::Ref<Engine::SceneObject> initialTransform;
    Engine::Event<float> OnPauseForSeconds;
    Engine::Event<> OnChangeSpeed;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &DoMovementWhileTimer::gameTimer);
        f.Field("animDuration", &DoMovementWhileTimer::animDuration, Engine::kNotNegative);
        f.Field("speed", &DoMovementWhileTimer::speed);
        f.Field("goToTransform", &DoMovementWhileTimer::goToTransform);
        f.Field("initialTransform", &DoMovementWhileTimer::initialTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoMovementWhileTimer::ctProvider);
        f.Inject(&DoMovementWhileTimer::timeAdapter);
    }

    float Speed() const override { return speed; }
    void SetSpeed(float value) override;
    float InitialSpeed() const override { return initialSpeed_; }
    void SetInitialSpeed(float value) override { initialSpeed_ = value; }
    void AddSpeed(float value) override;
    void PauseMovementForSeconds(float seconds) override { OnPauseForSeconds.Invoke(seconds); }

    void Start() override;
    void OnDestroy() override;

private:
    void ListenToBegin();
    Engine::Task<> Run();
    void Stop();
    Engine::Task<> Pause(float seconds);

    float initialSpeed_ = 1.0f;
    Engine::Tween movement_;
    Engine::EventHandle beginHandle_;
    Engine::EventHandle endHandle_;  // on the timer while a run lasts
};

// Speeds a movement to the level of the challenge: a step per point of score.
class MovementSpeedManagerByScore final : public MovementSpeedManager {
public:
    Engine::Ref<MovementController> movementController;
    Engine::Ref<Score::GameScore> gameScore;
    Engine::Ref<Utils::ByDifficultyDataProvider<float>> addSpeedEachLevel;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("movementController", &MovementSpeedManagerByScore::movementController);
        f.Field("gameScore", &MovementSpeedManagerByScore::gameScore);
        f.Field("addSpeedEachLevel", &MovementSpeedManagerByScore::addSpeedEachLevel);
    }

    void SetToCurrentLevel() override;
    void Restart() override;
};

// Turns steadily while a timer run lasts: half of goToRotation each half of the run, and on.
class DoRotateAlongTimer final : public Engine::Component {
public:
    Engine::Ref<Timer::GameTimer> gameTimer;
    Engine::Vector3 goToRotation{0.0f};
    Engine::Vector3 initialRotation{0.0f};
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &DoRotateAlongTimer::gameTimer);
        f.Field("goToRotation", &DoRotateAlongTimer::goToRotation);
        f.Field("initialRotation", &DoRotateAlongTimer::initialRotation);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoRotateAlongTimer::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void ListenToBegin();
    Engine::Task<> Run(float duration);

    Engine::EventHandle beginHandle_;
};

}  // namespace Zundrel::Game::Environment
