#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// An item that can be used up.
class IConsumable {
public:
    virtual ~IConsumable() = default;

    virtual bool Consumed() const = 0;
    virtual void SetConsumed(bool value) = 0;
    virtual Engine::Event<>& OnConsume() = 0;
    virtual void Consume(bool deleteObject) = 0;
};

}  // namespace Zundrel::Game::Interaction
