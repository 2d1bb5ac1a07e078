/*
 * Turns step events into a sound for the player and a noise at the player's position. The floor
 * detector's tag, kept in lastSurface, selects both; playback and noise are separate, so one can
 * happen without the other. Start subscribes to tag changes and OnDestroy unsubscribes.
 */
#include "game/player/animation/PlayerSoundEvents.h"

#include "engine/core/SceneObject.h"
#include "foundation/interface/DifficultyMode.h"

namespace Zundrel::Game::Player {

void PlayerSoundEvents::Start() {
    if (FloorDetector* detector = floorDetector.Get()) {
        detector->OnFloorTagChanged.Add(this, &PlayerSoundEvents::UpdateFloorTag);
        // Remembers the detector actually subscribed to, so OnDestroy removes the handler from
        // that one even if floorDetector has since been changed.
        subscribed_ = detector;
    }
}

void PlayerSoundEvents::OnDestroy() {
    if (FloorDetector* detector = subscribed_.Get()) {
        detector->OnFloorTagChanged.Remove(this, &PlayerSoundEvents::UpdateFloorTag);
    }
    subscribed_ = nullptr;
}

void PlayerSoundEvents::UpdateFloorTag(const std::string& tag) {
    lastSurface = tag;
}

// Carpet plays its sound but reports Silence. An unknown or still empty tag plays nothing, yet
// reports stepNoiseIntensity.
void PlayerSoundEvents::OnStep() {
    const std::string* sound = nullptr;
    NoiseIntensity noise = stepNoiseIntensity;
    if (lastSurface == "MetallicSurface") {
        sound = &metalStep;
    } else if (lastSurface == "CarpetSurface") {
        sound = &carpetStep;
        noise = NoiseIntensity::Silence;
    } else if (lastSurface == "CementSurface") {
        sound = &cementStep;
    } else if (lastSurface == "TileSurface") {
        sound = &tileStep;
    } else if (lastSurface == "TrashSurface") {
        sound = &trashStep;
    }
    if (sound != nullptr) {
        Play(*sound);
    }
    DoNoise(noise);
}

// Crawling is noisy only on metal and trash; every other surface, including an unknown one, uses
// the normal crouch sound with Silence.
void PlayerSoundEvents::OnCrawlStep() {
    if (lastSurface == "MetallicSurface") {
        Play(crouchMetalStep);
        DoNoise(stepNoiseIntensity);
    } else if (lastSurface == "TrashSurface") {
        Play(crouchTrashStep);
        DoNoise(stepNoiseIntensity);
    } else {
        Play(crouchNormalStep);
        DoNoise(NoiseIntensity::Silence);
    }
}

void PlayerSoundEvents::OnClimbStep() {
    Play(climbStepName);
}

void PlayerSoundEvents::PlaySound(std::string_view soundName) {
    Play(std::string(soundName));
}

void PlayerSoundEvents::Play(const std::string& soundName) {
    if (audioProvider != nullptr && !soundName.empty()) {
        audioProvider->PlaySound(soundName);
    }
}

// Ghost difficulty suppresses noise altogether, while missing settings count as not Ghost. Silence
// is still passed to the noise manager as an intensity.
void PlayerSoundEvents::DoNoise(NoiseIntensity intensity) {
    const bool ghost =
        settings != nullptr && settings->DifficultyMode() == Zundrel::Data::DifficultyMode::Ghost;
    if (ghost || !doNoiseOnStep || noiseManager == nullptr) {
        return;
    }
    noiseManager->AddNoise(transform().position(), intensity);
}

}  // namespace Zundrel::Game::Player
