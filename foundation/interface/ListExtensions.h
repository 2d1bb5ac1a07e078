#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/core/Random.h"

// Header-only so that every area can call it without linking the foundation library.
namespace Zundrel::Utils::Extensions {

// Shuffles an indexable list in place (Fisher-Yates from the end), drawing from the engine's one random
// source so a seeded run repeats. A list of n elements draws n - 1 numbers; 0 or 1 elements draw none.
template <class List>
void Shuffle(List& list) {
    using Value = std::iter_value_t<decltype(std::begin(list))>;
    std::size_t n = std::size(list);
    while (n > 1) {
        const auto k = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n)));
        Value taken = std::move(list[k]);
        --n;
        list[k] = std::move(list[n]);
        list[n] = std::move(taken);
    }
}

}  // namespace Zundrel::Utils::Extensions
