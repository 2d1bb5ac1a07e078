/*
 * Returns a copy, so a caller's Screen does not follow later changes.
 */
#include "engine/ui/Screen.h"

#include "engine/core/World.h"

namespace Zundrel::Engine {

Screen ScreenOf(const World& world) {
    const Screen* screen = world.Get<Screen>();
    return screen != nullptr ? *screen : Screen{};
}

}  // namespace Zundrel::Engine
