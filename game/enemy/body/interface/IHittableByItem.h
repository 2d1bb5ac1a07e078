#pragma once

#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::IA {

// An enemy's reaction to a thrown item hitting it.
class IHittableByItem {
public:
    virtual ~IHittableByItem() = default;
    virtual Engine::Task<> GetHitByItem() = 0;
    virtual Engine::Task<> GetHitByItem(float disableTime) = 0;
    virtual Engine::Event<>& OnGetHitByItem() = 0;
};

}  // namespace Zundrel::Game::IA
