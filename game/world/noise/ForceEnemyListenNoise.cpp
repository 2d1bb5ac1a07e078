/*
 * Makes one enemy hear a noise at intervals, placed at whichever listed transform is nearest to it
 * at that moment. Beginning the behaviour sets a flag and launches a coroutine that waits, checks
 * the flag, forces the noise and may shorten the next wait; stopping only clears the flag, which
 * the coroutine notices when it next looks.
 */
#include "game/world/noise/ForceEnemyListenNoise.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"

namespace Zundrel::Game::Environment::Noise {

void ForceEnemyListenNoiseEverySecondsInClosestTransform::BeginEnvironmentBehaviour() {
    if (doingNoise_) {
        return;
    }
    // Set before the call, because NoiseLoop tests it on entry and would otherwise end at once.
    doingNoise_ = true;
    NoiseLoop(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None()).Forget();
}

Engine::Task<> ForceEnemyListenNoiseEverySecondsInClosestTransform::NoiseLoop(
    Engine::CancellationToken token) {
    while (doingNoise_) {
        if (timeAdapter != nullptr) {
            co_await timeAdapter->Delay(Utils::TimeSpan(timeBetweenNoises), token);
        }
        // A stop during the wait must not let one more noise through.
        if (!doingNoise_) {
            break;
        }
        ForceNoise();
        if (reduceTimeEachNoise) {
            // From 20 s the waits run 20, 10, 5, 2.5, 1.25 and then 1. The field itself is
            // changed, so a later start goes on from the shortened value.
            timeBetweenNoises = std::max(timeBetweenNoises * 0.5f, 1.0f);
        }
        if (timeAdapter == nullptr) {
            break;  // without a clock the loop would never wait
        }
    }
}

void ForceEnemyListenNoiseEverySecondsInClosestTransform::ForceNoise() {
    Engine::SceneObject* enemy = enemyListenNoiseAbility.Get();
    auto* hearing = enemy != nullptr ? enemy->GetComponent<IA::Enemy::IEnemyListenNoiseAbility>() : nullptr;
    if (hearing == nullptr) {
        return;
    }
    // An empty list leaves no transform to noise at.
    if (transformsToNoise.empty()) {
        if (reportedEmpty_) {
            return;
        }
        // Warns once per component, not at every interval.
        reportedEmpty_ = true;
        Engine::Log::Warning("ForceEnemyListenNoiseEverySecondsInClosestTransform on '" + gameObject().name +
                             "': no transform to noise at; no noise");
        return;
    }
    const Engine::Vector3 ears = enemy->transform().position();
    Engine::SceneObject* closest = nullptr;
    float best = 0.0f;
    for (const auto& ref : transformsToNoise) {
        Engine::SceneObject* candidate = ref.Get();
        if (candidate == nullptr) {
            continue;
        }
        const float d = glm::distance(ears, candidate->transform().position());
        // The first live candidate is taken whatever its distance, and a tie keeps the earlier
        // one: distances 8, 3, 3 choose the second.
        if (closest == nullptr || d < best) {
            closest = candidate;
            best = d;
        }
    }
    if (closest != nullptr) {
        hearing->ForceListenNoise(closest->transform().position(), Scene::Location::Initial);
    }
}

}  // namespace Zundrel::Game::Environment::Noise
