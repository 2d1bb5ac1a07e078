/*
 * Consequences run when an interaction begins or a hold is cancelled. They reset a device after an
 * optional wait, activate the object nearest to the player, or play a sound and report noise at
 * their own position. Only the reset spans time, as a task that the begin handler starts and does
 * not await.
 */
#include "game/interaction/reactions/hold/BeginAndCancelReactions.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerMovement.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Interaction {

void ResetResetableCapturerOnInteractionBegin::DoOnInteractionBegin() {
    ResetUnlessCaptured().Forget();
}

Engine::Task<> ResetResetableCapturerOnInteractionBegin::ResetUnlessCaptured() {
    // A wait of zero or less goes straight to the capture check, without a token or a delay.
    if (waitSeconds > 0.0f) {
        const Engine::CancellationToken token = ctProvider->GetToken();
        co_await timeAdapter->Delay(Utils::TimeSpan(waitSeconds), token);
        // A wait that was cancelled must not go on to reset the target.
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    // Checked after the wait, so a capture completed during it still prevents the reset. With no
    // capturer set, the reset goes ahead.
    if (IA::Capture::Capturer* device = capturer.Get(); device != nullptr && device->CaptureDone()) {
        co_return;
    }
    if (Resetables::Resetable* target = resetable.Get()) {
        target->Reset();
    }
}

void ActiveClosestToPlayerObjectOnInteractionBegin::DoOnInteractionBegin() {
    Player::IPlayerMovement* movement = player != nullptr ? player->PlayerMovement() : nullptr;
    Engine::CharacterController* body = movement != nullptr ? movement->CharacterController() : nullptr;
    if (body == nullptr) {
        return;
    }
    const Engine::Vector3 playerPosition = body->transform().position();
    Engine::SceneObject* closest = nullptr;
    // Infinity lets the first live object win its comparison. Distances of 4, 2 and 2 select the
    // second object.
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Engine::SceneObject>& candidate : objetcsToCheckClosest) {
        Engine::SceneObject* object = candidate.Get();
        if (object == nullptr) {
            continue;
        }
        const float distance = glm::distance(object->transform().position(), playerPosition);
        // Strictly nearer only: the earlier object keeps a tie.
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = object;
        }
    }
    if (closest != nullptr) {
        closest->SetActive(true);
    }
}

void PlaySoundOnInteractionBegin::DoOnInteractionBegin() {
    audioProvider->Play3DSoundAtTransform(audioName, transform());
    noiseManager->AddNoise(transform().position(), noiseIntensity);
}

void PlaySoundOnCancelHoldInteraction::DoOnCancelHoldInteraction() {
    // Has to precede the Play call: the new sound uses the same transform and would be silenced
    // with the rest.
    audioProvider->StopAll3DSoundOfTransform(transform());
    audioProvider->Play3DSoundAtTransform(audioName, transform());
    noiseManager->AddNoise(transform().position(), noiseIntensity);
}

}  // namespace Zundrel::Game::Interaction
