/*
 * Turns trigger-enter callbacks into sounds, noises, item drops and interactions. Each handler
 * first filters the entering collider by tag, player or enemy, and leaves without effect if it
 * does not match. Tasks started here are not awaited, because the callback returns nothing to wait
 * on.
 */
#include "game/interaction/reactions/triggers/TriggerEnterReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/interaction/support/TriggerBodies.h"
#include "game/player/interface/IItemsGrabber.h"

namespace Zundrel::Game::Interaction {

namespace {

// Null both for a collider that is not the player's and for a player without a grabber, so the
// drop reactions need a single test.
Player::IItemsGrabber* GrabberOfPlayer(const Engine::Collider& other) {
    Player::IPlayer* player = PlayerOfCollider(other);
    return player != nullptr ? player->ItemsGrabber() : nullptr;
}

Engine::CancellationToken TokenOf(Utils::ICancellationTokenProvider* provider) {
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken::None();
}

}  // namespace

void PlaySoundByTagOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // A played flag blocks only together with playOnce; otherwise every matching entry sounds
    // again.
    if (!other.CompareTag(tagToDetect) || (playOnce && played)) {
        return;
    }
    // Set before the providers are checked, so the one allowed entry is used up even if neither is
    // present.
    played = true;
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtPosition(audioName, transform().position());
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

void DropAndDeactivateOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (Player::IItemsGrabber* grabber = GrabberOfPlayer(other)) {
        grabber->OnConsumeItem();
    }
}

void DropOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (Player::IItemsGrabber* grabber = GrabberOfPlayer(other)) {
        grabber->DropItem().Forget();
    }
}

void InteractOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (PlayerOfCollider(other) == nullptr) {
        return;
    }
    if (Interactable* target = interactable.Get()) {
        target->Interact(TokenOf(ctProvider)).Forget();
    }
}

void CloseOnEnemyTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!IsEnemyCollider(other)) {
        return;
    }
    InteractableOpenClose* door = closable.Get();
    // A door that is not open is left untouched, so an enemy's entry never starts an interaction
    // on it.
    if (door != nullptr && door->IsOpen()) {
        door->Interact(TokenOf(ctProvider)).Forget();
    }
}

}  // namespace Zundrel::Game::Interaction
