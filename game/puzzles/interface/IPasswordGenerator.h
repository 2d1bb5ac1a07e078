#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// Generates one level code and registers it with the level-code store.
class IPasswordGenerator {
public:
    virtual ~IPasswordGenerator() = default;

    // Raised with the password id and the new code.
    virtual Engine::Event<const std::string&, const std::string&>& OnPasswordGenerated() = 0;
    virtual void GeneratePassword() = 0;
};

}  // namespace Zundrel::Game::Interaction
