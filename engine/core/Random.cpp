#include "engine/core/Random.h"

namespace Zundrel::Engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(12345);
    return engine;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    // Draws on a closed interval: the top value is reachable.
    const double unit = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(min + (max - min) * unit);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace Zundrel::Engine
