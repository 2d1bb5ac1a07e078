#pragma once

namespace Zundrel::Game {

// The chosen route and, per route, the best difficulty completed. Declared for the composition root; its area
// adds the operations.
class IRouteManager {
public:
    virtual ~IRouteManager() = default;

    // The chosen route's index.
    virtual int CurrentRoute() const = 0;
    virtual void CurrentRoute(int value) = 0;
};

}  // namespace Zundrel::Game
