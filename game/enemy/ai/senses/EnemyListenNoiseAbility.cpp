/*
 * Decides which noises an enemy hears and passes them on to its listeners. While the ability runs,
 * the noise service calls OnNoise, which weighs the distance from the ears against the intensity
 * and raises either the noise event or the alarm event. The hearing range comes from the enemy's
 * stats at level start, less a reduction set by ModifyNoiseDistance.
 */
#include "game/enemy/ai/senses/EnemyListenNoiseAbility.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/trace/Trace.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

using Environment::Noise::NoiseIntensity;

void EnemyListenNoiseAbility::Start() {
    if (setOnStartLevel && gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Add(this, &EnemyListenNoiseAbility::OnStartLevel);
    }
}

void EnemyListenNoiseAbility::OnDestroy() {
    // Ends the noise subscription as well, so the service holds no handler of a destroyed
    // component.
    StopAbility();
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(this, &EnemyListenNoiseAbility::OnStartLevel);
    }
}

void EnemyListenNoiseAbility::OnStartLevel() {
    if (auto* properties = GetComponent<IEnemyProperties>()) {
        if (IEnemyStats* stats = properties->CurrentStats()) {
            UpdateStats(*stats);
        }
    }
}

void EnemyListenNoiseAbility::UpdateStats(IEnemyStats& stats) {
    maxDistanceToHear = stats.HearNoiseDistance();
}

void EnemyListenNoiseAbility::BeginAbility() {
    // One subscription at most: the service would otherwise hand each noise over once per begin.
    if (noiseManager != nullptr && !listening_) {
        noiseManager->OnNoise().Add(this, &EnemyListenNoiseAbility::OnNoise);
        listening_ = true;
    }
}

void EnemyListenNoiseAbility::StopAbility() {
    if (noiseManager != nullptr && listening_) {
        noiseManager->OnNoise().Remove(this, &EnemyListenNoiseAbility::OnNoise);
        listening_ = false;
    }
}

void EnemyListenNoiseAbility::ModifyNoiseDistance(float modifier) {
    // Holds the distance to take off the range, not the percentage. With a range of 20, a modifier
    // of 25 stores 15 and leaves 5, a quarter; 100 stores 0 and leaves it whole. Zero is a special
    // case that lifts the reduction.
    distanceToHearModifier_ = modifier == 0.0f ? 0.0f : maxDistanceToHear * (1.0f - modifier / 100.0f);
}

void EnemyListenNoiseAbility::ForceListenNoise(Engine::Vector3 position, Scene::Location location) {
    // Skips the distance and intensity checks, and works even while the ability is stopped.
    onHearNoise_.Invoke(position, location);
}

void EnemyListenNoiseAbility::OnNoise(Engine::Vector3 position, Scene::Location location,
                                      NoiseIntensity intensity) {
    if (!earsTransform) {
        return;
    }
    const float d = glm::distance(earsTransform->transform().position(), position);
    // Tested before the range, so an alarm is heard at any distance and raises its own event
    // instead of the noise event.
    if (intensity == NoiseIntensity::Alarm && canListenAlarm) {
        onHearAlarm_.Invoke(position, location);
        return;
    }
    const float e = maxDistanceToHear - distanceToHearModifier_;
    if (e == 0.0f) {
        return;
    }
    // Splits the range into thirds that ask for more intensity the farther away the noise is. With
    // a range of 30, a noise at 5 needs Weak, at 15 Medium and at 25 Strong; from 30 on nothing is
    // heard.
    const float nearLimit = e * 0.33333334f;
    const float farLimit = e * 0.6666667f;
    bool heard = false;
    // The minimum distance counts in this nearest band only; a noise at or inside it goes unheard.
    if (d < nearLimit && d > minDistanceToHear) {
        heard = intensity >= NoiseIntensity::Weak;
    } else if (d > nearLimit && d < farLimit) {
        heard = intensity >= NoiseIntensity::Medium;
    } else if (d > farLimit && d < e) {
        heard = intensity >= NoiseIntensity::Strong;
    }
    if (!heard) {
        return;
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", "HearNoise",
                              {{"enemy", gameObject().name},
                               {"location", static_cast<int>(location)},
                               {"position", Engine::Trace::Position(position)}});
    }
    onHearNoise_.Invoke(position, location);
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
