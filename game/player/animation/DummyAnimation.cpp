/*
 * Runs one authored clip on the dummy between the shared preparation and the shared ending. Play
 * prepares the player, hands the camera to this object's transform, then PlayDummy starts the clip
 * and waits out its length. The overridden EndAnimation takes the end pose from the camera, so the
 * camera must still be where the clip left it at that point.
 */
#include "game/player/animation/DummyAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Player {

Engine::Task<> DummyAnimation::Play(Engine::CancellationToken cancellationToken) {
    if (!HasServices()) {
        co_return;
    }
    co_await PreparePlayerForAnimation(cancellationToken);
    IPlayerCamera* camera = player->PlayerCamera();
    if (IPlayerCameraMovement* movement = camera != nullptr ? camera->CameraMovement() : nullptr) {
        co_await movement->AttachToTransformAndCopy(transform(), Engine::Vector3(0.0f),
                                                    preparePlayerForAnimationTime, cancellationToken);
    }
    co_await PlayDummy(cancellationToken);
}

Engine::Task<> DummyAnimation::PlayDummy(Engine::CancellationToken cancellationToken) {
    Engine::Animator* dummy = animator.Get();
    if (dummy != nullptr) {
        dummy->SetEnabled(true);
        dummy->Rebind();
    }
    // Without a clip the length stays 0, so the wait asks for no time and the ending still runs to
    // release the player.
    float length = 0.0f;
    if (customAnimation == nullptr) {
        Engine::Log::Error("DummyAnimation on '" + gameObject().name +
                           "': field 'customAnimation' names no clip; the animation ends at once");
    } else {
        length = customAnimation->length;
        if (dummy != nullptr) {
            dummy->Play(customAnimation->name);
        }
    }
    co_await timeAdapter->Delay(Utils::TimeSpan(length), cancellationToken);
    co_await EndAnimation(cancellationToken);
    // The reference is resolved again instead of reusing dummy, because the animator may have gone
    // away during the two awaits.
    if (Engine::Animator* again = animator.Get()) {
        again->SetEnabled(false);
        again->Rebind();
    }
}

Engine::Task<> DummyAnimation::EndAnimation(Engine::CancellationToken cancellationToken) {
    // The base method makes the same check, but player is already dereferenced here before that
    // call.
    if (!HasServices()) {
        co_return;
    }
    if (IPlayerCamera* camera = player->PlayerCamera()) {
        animationEndPosition = camera->Transform().position();
        animationEndRotation = camera->Transform().eulerAngles();
    }
    co_await PlayAnimation::EndAnimation(cancellationToken);
}

}  // namespace Zundrel::Game::Player
