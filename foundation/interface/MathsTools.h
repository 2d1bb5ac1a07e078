#pragma once

#include <span>

#include "engine/core/Random.h"
#include "engine/log/Log.h"

// Header-only so that every area can call it without linking the foundation library.
namespace Zundrel::Data::MathsTools {

// An index picked with probability proportional to its weight (weights need not sum to 1), drawn from
// the engine's random source; -1 for no weights. A weight of 0 is never picked, except a first weight of
// 0 when the draw is exactly 0. Negative or non-finite weights can leave nothing picked: that is logged
// and gives -1.
inline int GetIndexByProb(std::span<const float> probs) {
    if (probs.empty()) {
        return -1;
    }
    float total = 0.0f;
    for (const float p : probs) {
        total += p;
    }
    const float r = Engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (std::size_t i = 0; i < probs.size(); ++i) {
        sum += probs[i];
        if (r <= sum) {
            return static_cast<int>(i);
        }
    }
    Engine::Log::Warning(
        "MathsTools.GetIndexByProb: no index could be picked; weights must be finite and not "
        "negative");
    return -1;
}

}  // namespace Zundrel::Data::MathsTools
