/*
 * Declares the interface that resolves a hint key to its final text and shows that text in a given
 * colour, as a task that takes a cancellation token.
 */
#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Vorn::Game::Hints {

// How a hint key becomes text on screen.
class IShowTextSource {
public:
    virtual ~IShowTextSource() = default;
    virtual std::string GetFinalText(const std::string& key) = 0;
    virtual Zundrel::Engine::Task<> ShowText(const std::string& key, Zundrel::Engine::CancellationToken token,
                                             Zundrel::Engine::Color color) = 0;
};

}  // namespace Vorn::Game::Hints
