/*
 * Keeps the codes in one map: both reads go through find, so asking for an unknown id adds no
 * entry, while registering uses operator[], which creates the entry or overwrites the code already
 * there.
 */
#include "game/puzzles/codes/PasswordsProvider.h"

namespace Zundrel::Game::Interaction {

bool PasswordsProvider::CheckPassword(const std::string& passwordID, const std::string& passwordValue) const {
    const auto it = passwords_.find(passwordID);
    return it != passwords_.end() && it->second == passwordValue;
}

void PasswordsProvider::RegisterPassword(const std::string& passwordID, const std::string& passwordValue) {
    passwords_[passwordID] = passwordValue;
}

std::optional<std::string> PasswordsProvider::GetPassword(const std::string& passwordID) const {
    const auto it = passwords_.find(passwordID);
    if (it == passwords_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace Zundrel::Game::Interaction
