#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace Zundrel::Engine {

// The engine's shared random source. Seeded from the clock in the interactive runner and from a
// fixed seed headless, so a headless run repeats exactly.
class Random {
public:
    // Seeds the game's source and the ambient one.
    static void InitState(uint64_t seed);
    // min <= result < max (min when the range is empty).
    static int Range(int min, int max);
    // min <= result <= max.
    static float Range(float min, float max);
    static float value() { return Range(0.0f, 1.0f); }
    static Vector3 insideUnitSphere();
    static std::mt19937_64& Engine();

    // The ambient source, for what only dresses the level (background characters walking about): its draws
    // never shift those of the game's source, so adding or changing such dressing leaves the rest of a
    // seeded run as it was.
    static int AmbientRange(int min, int max);
    static float AmbientRange(float min, float max);
    static std::mt19937_64& AmbientEngine();
};

}  // namespace Zundrel::Engine
