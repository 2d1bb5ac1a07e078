#pragma once

namespace Zundrel::Game::Environment {

// A switch that reactions to checkable events start and stop on a component of their own object.
class IEnvironmentBehaviour {
public:
    virtual ~IEnvironmentBehaviour() = default;

    virtual void BeginEnvironmentBehaviour() = 0;
    virtual void StopEnvironmentBehaviour() = 0;
};

}  // namespace Zundrel::Game::Environment
