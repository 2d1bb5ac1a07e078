/*
 * Carries out the delayed side effects of a dummy's clip. The base methods only wait the
 * configured delay; each derived action awaits them first and then touches its target and plays a
 * sound there. Awake stores the pose that a later end action restores, so it has to run before the
 * body is moved. Targets are looked up after each wait, since they may vanish meanwhile.
 */
#include "game/player/animation/DummyAnimationAction.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Game::Player {

Engine::Task<> DummyAnimationAction::Wait(float seconds) {
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(seconds));
    }
}

Engine::Task<> DummyAnimationAction::DOStartAction() {
    co_await Wait(startActionDelay);
}

Engine::Task<> DummyAnimationAction::DOEndAction() {
    co_await Wait(endActionDelay);
}

// An empty sound name or an absent provider means silence, not an error; the provider is injected
// as optional.
void DummyAnimationAction::PlayStartSound(Engine::Transform& t) {
    if (audioProvider != nullptr && !startActionSoundName.empty()) {
        audioProvider->Play3DSoundAtTransform(startActionSoundName, t);
    }
}

void DummyAnimationAction::PlayEndSound(Engine::Transform& t) {
    if (audioProvider != nullptr && !endActionSoundName.empty()) {
        audioProvider->Play3DSoundAtTransform(endActionSoundName, t);
    }
}

void DummyAnimationApplyForceAction::Awake() {
    if (Engine::Rigidbody* body = bodyToApplyForce.Get()) {
        startPos = body->transform().position();
        startEuler = body->transform().eulerAngles();
    }
}

Engine::Task<> DummyAnimationApplyForceAction::DOStartAction() {
    if (!startAction) {
        co_return;
    }
    co_await DummyAnimationAction::DOStartAction();
    if (Engine::Rigidbody* body = bodyToApplyForce.Get()) {
        // Kinematic mode must be off before the impulse, because a kinematic body does not respond
        // to forces.
        body->isKinematic = false;
        body->AddForce(applyForce, Engine::ForceMode::Impulse);
        PlayStartSound(body->transform());
    }
}

Engine::Task<> DummyAnimationApplyForceAction::DOEndAction() {
    if (!endAction) {
        co_return;
    }
    co_await DummyAnimationAction::DOEndAction();
    if (Engine::Rigidbody* body = bodyToApplyForce.Get()) {
        // Physics lets go of the body before the stored pose is written, so that simulation does
        // not carry it away again.
        body->isKinematic = true;
        body->transform().SetPositionAndRotation(startPos, Engine::Math::Euler(startEuler));
        PlayEndSound(body->transform());
    }
}

void DummyAnimationMoveAction::Awake() {
    if (Engine::SceneObject* body = bodyToApplyMovement.Get()) {
        startPos = body->transform().position();
    }
}

Engine::Task<> DummyAnimationMoveAction::DOStartAction() {
    if (!startAction) {
        co_return;
    }
    co_await DummyAnimationAction::DOStartAction();
    Engine::SceneObject* body = bodyToApplyMovement.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (body == nullptr) {
        co_return;
    }
    if (tweens != nullptr) {
        // The offset is added to the current position, not to startPos. From x = 1 with an offset
        // of 2 the slide ends at 3; a second start without a reset in between would then aim for
        // 5.
        tweens->Move(body->transform(), body->transform().position() + applyMovement, movementDuration);
    }
    PlayStartSound(body->transform());
}

Engine::Task<> DummyAnimationMoveAction::DOEndAction() {
    if (Engine::SceneObject* body = bodyToApplyMovement.Get()) {
        if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
            // The slide is stopped before endAction is tested and before the delay, so it halts at
            // once even when the object is not to be put back.
            tweens->KillAll(body->transform());
        }
    }
    if (!endAction) {
        co_return;
    }
    co_await DummyAnimationAction::DOEndAction();
    if (Engine::SceneObject* body = bodyToApplyMovement.Get()) {
        body->transform().SetPosition(startPos);
        PlayEndSound(body->transform());
    }
}

}  // namespace Zundrel::Game::Player
