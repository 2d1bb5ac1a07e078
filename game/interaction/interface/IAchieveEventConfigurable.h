#pragma once

#include <string>

namespace Zundrel::Game::Interaction {

// Retargets the checkable event a component achieves.
class IAchieveEventConfigurable {
public:
    virtual ~IAchieveEventConfigurable() = default;
    virtual void SetEventToAchieveName(const std::string& value) = 0;
};

}  // namespace Zundrel::Game::Interaction
