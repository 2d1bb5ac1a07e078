#pragma once

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Game::Player {

// Combines the item in the hand with the selected one into a third, by the level's recipes.
class IItemsCrafter {
public:
    virtual ~IItemsCrafter() = default;

    // The crafted item (both ingredients but the result itself used up), or null when no recipe fits.
    virtual Interaction::IGrabbable* OnCraft(Interaction::IGrabbable* grabbed,
                                             Interaction::IGrabbable* selected) = 0;
};

}  // namespace Zundrel::Game::Player
