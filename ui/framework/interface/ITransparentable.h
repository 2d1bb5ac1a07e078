#pragma once

namespace Zundrel::Views {

// A piece of the on-screen controls that the player may make see-through; a view on the same object
// fades in to the user's transparency instead of full opacity.
class ITransparentable {
public:
    virtual ~ITransparentable() = default;

    // Applies the current transparency setting.
    virtual void UpdateTransparency() = 0;
};

}  // namespace Zundrel::Views
