#pragma once

namespace Zundrel::Game::Environment {

// Marks a water volume; things that sink or drown look for it on what they hit.
class IWater {
public:
    virtual ~IWater() = default;
};

}  // namespace Zundrel::Game::Environment
