#pragma once

#include <optional>
#include <string>

namespace Zundrel::Game::Interaction {

// Level codes by identifier, registered by the code generators at the start of each game.
class IPasswordsProvider {
public:
    virtual ~IPasswordsProvider() = default;

    // Whether the value equals the code registered under the identifier (exact, case-sensitive); false
    // for an identifier never registered.
    virtual bool CheckPassword(const std::string& passwordID, const std::string& passwordValue) const = 0;
    // Stores the code under the identifier; the last registration wins.
    virtual void RegisterPassword(const std::string& passwordID, const std::string& passwordValue) = 0;
    // The code registered under the identifier; nothing when none is.
    virtual std::optional<std::string> GetPassword(const std::string& passwordID) const = 0;
};

}  // namespace Zundrel::Game::Interaction
