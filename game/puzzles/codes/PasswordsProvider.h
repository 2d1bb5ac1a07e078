#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/puzzles/interface/IPasswordsProvider.h"

namespace Zundrel::Game::Interaction {

// The level codes of the current game, in memory only; every game's generators replace them.
class PasswordsProvider final : public IPasswordsProvider {
public:
    bool CheckPassword(const std::string& passwordID, const std::string& passwordValue) const override;
    void RegisterPassword(const std::string& passwordID, const std::string& passwordValue) override;
    std::optional<std::string> GetPassword(const std::string& passwordID) const override;

private:
    std::map<std::string, std::string> passwords_;  // code by password id
};

}  // namespace Zundrel::Game::Interaction
