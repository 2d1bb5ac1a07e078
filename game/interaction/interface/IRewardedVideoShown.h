#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// A rewarded-video button, as what its reward restores or refills hears it.
class IRewardedVideoShown {
public:
    virtual ~IRewardedVideoShown() = default;
    // Raised once per granted reward.
    virtual Engine::Event<>& RewardedVideoShown() = 0;
};

}  // namespace Zundrel::Game::Interaction
