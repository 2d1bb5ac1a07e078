#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"

namespace Zundrel::Game::IA {

// Computes the paths the orchestrator hands to the walker.
class IPathCalculator {
public:
    virtual ~IPathCalculator() = default;
    // A path toward the target, or none when no path could be found.
    virtual std::optional<Engine::NavMeshPath> CalculatePath(Engine::Vector3 targetPosition) = 0;
    virtual void Init() = 0;
};

}  // namespace Zundrel::Game::IA
