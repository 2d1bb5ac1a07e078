#pragma once

namespace Zundrel::Game::Interaction {

// A reaction to an item reaching the hand, and to the item in the hand being hidden and shown.
// DoOnUpdate is raised only by a gun on its own grab-drop reactions when its ammunition changes.
class IOnGrab {
public:
    virtual ~IOnGrab() = default;

    virtual void DoOnGrab() = 0;
    virtual void DoOnUpdate() = 0;
    virtual void DoOnHide() = 0;
    virtual void DoOnShow() = 0;
};

}  // namespace Zundrel::Game::Interaction
