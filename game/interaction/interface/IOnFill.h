#pragma once

#include <string>

namespace Zundrel::Game::Interaction {

// A reaction to a container being filled with a named content.
class IOnFill {
public:
    virtual ~IOnFill() = default;

    virtual void DoOnFill(const std::string& eventName) = 0;
};

}  // namespace Zundrel::Game::Interaction
