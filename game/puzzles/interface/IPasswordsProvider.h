#pragma once

#include <optional>
#include <string>

namespace Zundrel::Game::Puzles {

// Level codes by identifier, registered by the code generators at the start of each game.
class IPasswordsProvider {
public:
    virtual ~IPasswordsProvider() = default;

    // The code registered under the identifier; nothing when none is.
    virtual std::optional<std::string> GetPassword(const std::string& passwordID) const = 0;
};

}  // namespace Zundrel::Game::Puzles
