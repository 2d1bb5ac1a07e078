/*
 * Moves or turns a prop for as long as a game timer runs, then brings it back and waits for the
 * next run. Start subscribes to the timer's begin event; the handler launches a coroutine that
 * unsubscribes, starts an endless tween and awaits it. The timer's end event kills the tween,
 * which lets the coroutine go on to the return move and subscribe again. Speed changes and pauses
 * reach the running movement through the component's own events, and the score manager drives it
 * through the MovementController interface.
 */
#include "game/world/movers/TimerMovers.h"

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Game::Environment {

namespace {

constexpr float kReturnSeconds = 0.2f;

// Without a provider the waits simply cannot be cancelled.
Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* provider) {
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken::None();
}

}  // namespace

// Only a run in progress listens to OnChangeSpeed; between runs the value is just stored and sets
// the leg time of the next one.
void DoMovementWhileTimer::SetSpeed(float value) {
    speed = value;
    OnChangeSpeed.Invoke();
}

void DoMovementWhileTimer::AddSpeed(float value) {
    speed += value;
    OnChangeSpeed.Invoke();
}

void DoMovementWhileTimer::Start() {
    initialSpeed_ = speed;
    ListenToBegin();
}

void DoMovementWhileTimer::ListenToBegin() {
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        beginHandle_ = timer->OnTimerBegin.Add([this](float) { Run().Forget(); });
    }
}

void DoMovementWhileTimer::OnDestroy() {
    // A run never resumes past this point, so its timer handler goes here; the timer may live on. The
    // tween dies with its target.
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        if (beginHandle_) {
            timer->OnTimerBegin.Remove(beginHandle_);
        }
        if (endHandle_) {
            timer->OnTimerEnd.Remove(endHandle_);
        }
    }
    beginHandle_ = {};
    endHandle_ = {};
}

// One whole cycle, from the timer's begin to the prop back at rest. If a needed object is missing
// it returns before unsubscribing, so a later begin can try again.
Engine::Task<> DoMovementWhileTimer::Run() {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    Timer::GameTimer* timer = gameTimer.Get();
    Engine::SceneObject* goTo = goToTransform.Get();
    if (tweens == nullptr || timer == nullptr || goTo == nullptr) {
        co_return;
    }
    // With the begin handler off, a second begin during this run cannot start a rival tween on the
    // same transform.
    timer->OnTimerBegin.Remove(beginHandle_);
    beginHandle_ = {};
    // Stop puts this value back, so speed gained during a run does not carry into the next.
    initialSpeed_ = speed;
    movement_ = tweens->Move(transform(), goTo->transform().position(), animDuration * speed)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
    const Engine::EventHandle pauseHandle = OnPauseForSeconds.Add([this](float s) { Pause(s).Forget(); });
    // The scale acts on the leg time fixed at the start: with animDuration 2 and a starting speed
    // of 1 a leg takes 2 s, and SetSpeed(2) cuts it to 1 s.
    const Engine::EventHandle changeHandle = OnChangeSpeed.Add([this] { movement_.SetTimeScale(speed); });
    endHandle_ = timer->OnTimerEnd.Add([this] { Stop(); });
    // The component or the timer may be destroyed during the await, so both are looked up again
    // through references afterwards.
    const Engine::Ref<DoMovementWhileTimer> self(this);
    const Engine::Ref<Timer::GameTimer> timerRef(timer);
    const Engine::CancellationToken token = AppToken(ctProvider);
    co_await Utils::Extensions::DOAsync(movement_, token);
    // Must come before the first use of a member, since this may be gone; OnDestroy has then
    // already removed the timer handlers.
    if (self.Get() == nullptr) {
        co_return;
    }
    if (Timer::GameTimer* alive = timerRef.Get()) {
        alive->OnTimerEnd.Remove(endHandle_);
    }
    endHandle_ = {};
    OnPauseForSeconds.Remove(pauseHandle);
    OnChangeSpeed.Remove(changeHandle);
    Engine::SceneObject* rest = initialTransform.Get();
    if (rest != nullptr) {
        Engine::Tween back = tweens->Move(transform(), rest->transform().position(), kReturnSeconds)
                                 .SetEase(Engine::Ease::Linear);
        // The return takes no application token, unlike the main movement.
        co_await Utils::Extensions::DOAsync(back, Engine::CancellationToken::None());
        if (self.Get() == nullptr) {
            co_return;
        }
    }
    // Listening resumes only once the prop is back, so a new run starts from the rest pose if
    // there is one.
    ListenToBegin();
}

// Killing the endless tween is what ends the await in Run. The speed is assigned directly, so
// OnChangeSpeed is not raised for a dead tween.
void DoMovementWhileTimer::Stop() {
    movement_.Kill(false);
    speed = initialSpeed_;
}

Engine::Task<> DoMovementWhileTimer::Pause(float seconds) {
    // The handle is kept: this component may be gone when the wait ends.
    Engine::Tween tween = movement_;
    tween.Pause();
    if (timeAdapter != nullptr) {
        const Engine::CancellationToken token = AppToken(ctProvider);
        co_await timeAdapter->Delay(Engine::Seconds(seconds), token);
    }
    // The run may have ended during the wait, and a killed tween must not be played again.
    if (tween.IsActive()) {
        tween.Play();
    }
}

void MovementSpeedManagerByScore::SetToCurrentLevel() {
    MovementController* controller = movementController.Get();
    if (controller == nullptr) {
        return;
    }
    Utils::ByDifficultyDataProvider<float>* perLevel = addSpeedEachLevel.Get();
    const Score::GameScore* score = gameScore.Get();
    const float step = perLevel != nullptr ? perLevel->GetData() : 0.0f;
    const int points = score != nullptr ? score->score : 0;
    // Counts from the initial speed, not the current one, so repeated calls do not add up: initial
    // 3, step 0.2 and score 5 give 4. A missing score or step gives the initial speed.
    controller->SetSpeed(controller->InitialSpeed() + step * static_cast<float>(points));
}

void MovementSpeedManagerByScore::Restart() {
    if (MovementController* controller = movementController.Get()) {
        controller->SetSpeed(controller->InitialSpeed());
    }
}

void DoRotateAlongTimer::Start() {
    ListenToBegin();
}

void DoRotateAlongTimer::ListenToBegin() {
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        beginHandle_ = timer->OnTimerBegin.Add([this](float duration) { Run(duration).Forget(); });
    }
}

void DoRotateAlongTimer::OnDestroy() {
    if (Timer::GameTimer* timer = gameTimer.Get(); timer != nullptr && beginHandle_) {
        timer->OnTimerBegin.Remove(beginHandle_);
    }
    beginHandle_ = {};
}

Engine::Task<> DoRotateAlongTimer::Run(float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    Timer::GameTimer* timer = gameTimer.Get();
    if (tweens == nullptr || timer == nullptr) {
        co_return;
    }
    timer->OnTimerBegin.Remove(beginHandle_);
    beginHandle_ = {};
    // Incremental loops continue from where the last one ended: a goToRotation of 180 degrees over
    // 10 s turns 90 by 5 s and 180 by 10 s, and goes on until the timer ends.
    Engine::Tween rotation = tweens->Rotate(transform(), goToRotation * 0.5f, duration * 0.5f)
                                 .SetEase(Engine::Ease::Linear)
                                 .SetLoops(-1, Engine::LoopType::Incremental);
    // The stop handler takes itself off when the run ends.
    auto stopHandle = std::make_shared<Engine::EventHandle>();
    // The handler captures the timer reference, its own handle and the tween, but not this, so it
    // can still run after the component is destroyed.
    const Engine::Ref<Timer::GameTimer> timerRef(timer);
    *stopHandle = timer->OnTimerEnd.Add([timerRef, stopHandle, rotation]() mutable {
        if (Timer::GameTimer* alive = timerRef.Get()) {
            alive->OnTimerEnd.Remove(*stopHandle);
        }
        rotation.Kill(false);
    });
    const Engine::Ref<DoRotateAlongTimer> self(this);
    const Engine::CancellationToken token = AppToken(ctProvider);
    co_await Utils::Extensions::DOAsync(rotation, token);
    // Done before the check on self because it uses only locals; OnDestroy does not know this
    // handle.
    if (Timer::GameTimer* alive = timerRef.Get()) {
        alive->OnTimerEnd.Remove(*stopHandle);  // a cancelled run leaves no stale handler behind
    }
    if (self.Get() == nullptr) {
        co_return;
    }
    Engine::Tween back =
        tweens->Rotate(transform(), initialRotation, kReturnSeconds).SetEase(Engine::Ease::Linear);
    co_await Utils::Extensions::DOAsync(back, Engine::CancellationToken::None());
    if (self.Get() == nullptr) {
        co_return;
    }
    ListenToBegin();
}

}  // namespace Zundrel::Game::Environment
