/*
 * Asks the agent for a path to the target and, if that fails, samples the mesh for a nearby point
 * and asks for a path there instead. The two position fields note what the fallback worked with.
 */
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr float kSampleRadius = 2.5f;

}  // namespace

std::optional<Engine::NavMeshPath> PathCalculatorAbilityNavigation::CalculatePath(
    Engine::Vector3 targetPosition) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr || !navAgent->isActiveAndEnabled() || !navAgent->isOnNavMesh() ||
        navAgent->isOnOffMeshLink()) {
        return std::nullopt;
    }
    Engine::NavMeshPath path;
    if (navAgent->CalculatePath(targetPosition, path)) {
        // Zero marks that no fallback was needed; lastSampledPosition keeps its earlier value.
        originalPosition = Engine::Vector3(0.0f);
        return path;
    }
    originalPosition = targetPosition;
    const Engine::NavMesh* mesh = world().Get<Engine::NavMesh>();
    // With a radius of 2.5, a target 2 m from the mesh still yields a point, while one 3 m away
    // yields none.
    const auto hit = mesh != nullptr ? mesh->SamplePosition(targetPosition, kSampleRadius) : std::nullopt;
    if (!hit.has_value()) {
        lastSampledPosition = Engine::Vector3(0.0f);
        return std::nullopt;
    }
    lastSampledPosition = hit->position;
    navAgent->CalculatePath(hit->position, path);
    return path;
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
