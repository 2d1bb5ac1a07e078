/*
 * Draws game and ambient numbers from two separate generators through the same pair of RangeOf
 * helpers. Both start from fixed seeds, so runs repeat until InitState reseeds them together.
 */
#include "engine/core/Random.h"

namespace Zundrel::Engine {
namespace {

// Set apart from the game's seed so that the two sources never run the same sequence.
constexpr uint64_t kAmbientSeedOffset = 0x9E3779B97F4A7C15ull;

int RangeOf(std::mt19937_64& engine, int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both ends, so the top is max - 1: Range(0, 3) gives 0, 1 or 2. The
    // check above ensures that max - 1 cannot underflow.
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

float RangeOf(std::mt19937_64& engine, float min, float max) {
    if (max <= min) {
        return min;
    }
    // Draws on a closed interval: the top value is reachable.
    const double unit = static_cast<double>(engine()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Engine().seed(seed);
    AmbientEngine().seed(seed + kAmbientSeedOffset);
}

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(12345);
    return engine;
}

std::mt19937_64& Random::AmbientEngine() {
    static std::mt19937_64 engine(12345 + kAmbientSeedOffset);
    return engine;
}

int Random::Range(int min, int max) {
    return RangeOf(Engine(), min, max);
}

float Random::Range(float min, float max) {
    return RangeOf(Engine(), min, max);
}

int Random::AmbientRange(int min, int max) {
    return RangeOf(AmbientEngine(), min, max);
}

float Random::AmbientRange(float min, float max) {
    return RangeOf(AmbientEngine(), min, max);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Points are drawn in the cube and rejected outside the sphere, which keeps them uniform.
        // Each try takes three draws from the game's source, so one call advances it by a varying
        // amount.
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace Zundrel::Engine
