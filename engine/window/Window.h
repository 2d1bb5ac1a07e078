#pragma once

#include <memory>
#include <string>

#include "engine/render/Gl.h"
#include "engine/result/Result.h"

struct SDL_Window;

namespace Zundrel::Engine {

struct WindowSettings {
    std::string title = "Zundrel";
    int width = 1280;  // in window coordinates; the drawable may have more pixels on a dense display
    int height = 720;
    bool resizable = true;
    bool hidden = false;  // tests draw into a window nobody sees
    bool vsync = true;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A window with a current GL context: GL ES 3.0 where the driver has it, else desktop GL 3.3 core
// (profile() tells which). The first one opened starts SDL's video for the rest of the process; a
// process may open several in turn (the tests do). Main thread only.
class Window {
public:
    // The failure says what SDL or the driver refused (no display, no GL 3 context).
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const GlProfile& profile() const { return profile_; }
    // "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)": what the context is, for the run's first lines.
    const std::string& description() const { return description_; }
    // Whether swaps wait for the display's refresh (a virtual display has none).
    bool vsync() const { return vsync_; }

    PixelSize drawableSize() const;
    // In the coordinates of the window's events (smaller than the drawable on a dense display).
    PixelSize size() const;
    uint32_t id() const;
    SDL_Window* handle() const { return window_; }

    // Shows what was drawn into the window's own framebuffer.
    void Swap();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlProfile profile_;
    std::string description_;
    bool vsync_ = false;
};

}  // namespace Zundrel::Engine
