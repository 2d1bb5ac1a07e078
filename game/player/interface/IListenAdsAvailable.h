#pragma once

namespace Zundrel::Game::Player {

// A gadget whose button follows whether a rewarded advert is ready.
class IListenAdsAvailable {
public:
    virtual ~IListenAdsAvailable() = default;
    // Called through the advert service's OnRewardedVideoAvailableEvent.
    virtual void OnRewardedVideoAvailable(bool available) = 0;
};

}  // namespace Zundrel::Game::Player
