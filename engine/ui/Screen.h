#pragma once

namespace Zundrel::Engine {

class World;

// The size of the display the UI is laid out for, in pixels (origin bottom-left, y up).
// The runner sets it from the window or the headless settings: world.Set<Screen>(&screen).
struct Screen {
    int width = 1920;
    int height = 1080;
    float dpi = 326.0f;
};

// The world's screen, or the default size when none was set.
Screen ScreenOf(const World& world);

}  // namespace Zundrel::Engine
