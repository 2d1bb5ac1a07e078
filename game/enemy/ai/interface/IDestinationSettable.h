#pragma once

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::IA::Enemy {

// A behaviour that walks on to a destination handed to it (by a destinations manager or a trigger volume);
// it uses the destination at its next arrival.
class IDestinationSettable {
public:
    virtual ~IDestinationSettable() = default;
    virtual void SetNextDestination(Engine::Transform* destinationTransform) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
