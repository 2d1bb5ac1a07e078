#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Engine {
struct Collision;
}

namespace Zundrel::Game::Interaction {

// A body whose hits, once fast enough and while switched on, trigger the collision reactions on its object.
class ICollisionable {
public:
    virtual ~ICollisionable() = default;

    virtual Engine::Event<const Engine::Collision&>& OnCollision() = 0;
    virtual void SetKinematic(bool isKinematic) = 0;
};

}  // namespace Zundrel::Game::Interaction
