/*
 * Computes how strongly a reverb zone applies at a point, falling linearly between its two radii.
 */
#include "engine/audio/AudioReverbZone.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Zundrel::Engine {

float AudioReverbZone::WeightAt(const Vector3& point) const {
    if (!isActiveAndEnabled()) {
        return 0.0f;
    }
    const float distance = glm::length(point - transform().position());
    if (distance <= minDistance) {
        return 1.0f;
    }
    if (distance >= maxDistance || maxDistance <= minDistance) {
        return 0.0f;
    }
    // With radii 10 and 15, a point 12 away gets 1 - 2/5 = 0.6.
    return std::clamp(1.0f - (distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
}

}  // namespace Zundrel::Engine
