#pragma once

#include <string>

namespace Zundrel::Game::Environment {

// A component whose one text (a sound name) can be replaced from outside.
class IModificableString {
public:
    virtual ~IModificableString() = default;

    virtual void SetStringValue(const std::string& value) = 0;
};

}  // namespace Zundrel::Game::Environment
