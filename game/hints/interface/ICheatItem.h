#pragma once

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Data::Progression::Cheat {

// A cheat element that hands an item over. Declared for the skip-interaction cheats; its area adds the
// element's other operations.
class ICheatItem {
public:
    virtual ~ICheatItem() = default;
    // The live instance of the element's item, or null.
    virtual Game::Interaction::IGrabbable* GrabbableItem() = 0;
};

}  // namespace Zundrel::Data::Progression::Cheat
