#pragma once

#include <string>

namespace Zundrel::Game::Interaction {

// A component whose achieved checkable event another component of the level can retarget.
class IAchieveEventConfigurable {
public:
    virtual ~IAchieveEventConfigurable() = default;

    virtual void SetEventToAchieveName(const std::string& eventName) = 0;
};

}  // namespace Zundrel::Game::Interaction
