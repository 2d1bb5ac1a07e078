#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextureCache.h"
#include "engine/result/Result.h"
#include "engine/ui/Screen.h"
#include "engine/window/FrameTarget.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

namespace Zundrel::Engine {
class Application;
class Input;
class InputSystem;
class World;
}  // namespace Zundrel::Engine

namespace Zundrel::App {

// The window side of a run without --headless: the window and its context, the passes drawn after
// every frame step, the screenshots asked for, the window's events and, in live play, the pace.
// With an input script the script alone drives the run, with the headless Screen, and the frame (drawn
// at the window's first size) is scaled into the window; without one the Screen follows the window.
class WindowRun {
public:
    // The failure says why there is no window (no display, no GL 3 context, a frame buffer refused).
    static Engine::Result<std::unique_ptr<WindowRun>> Open(const RunnerOptions& options);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // No input script: a person plays, for as long as the window stays open.
    bool live() const { return live_; }
    // "window: 1280x720, OpenGL ES 3.2 ... (llvmpipe ...), vsync off"
    std::string Description() const;

    // Takes the window's events into the input system's frame and, in live play, sets the world's
    // Screen; a closed window quits the application. Detach before the world or the system goes.
    void Attach(Engine::World& world, Engine::InputSystem& input, Engine::Application& app);
    void Detach();

    // After each frame step: draws the passes, writes the frame's screenshots, shows the frame and, in
    // live play, waits until the frame's time has passed.
    void Present(const Engine::World& world, int64_t frame);

    // Screenshots that could not be written or whose frame the run never reached.
    std::vector<std::string> Problems(int64_t framesRun) const;

private:
    WindowRun() = default;
    void PumpEvents(Engine::Input& input);

    bool live_ = false;  // no input script: the player drives it
    float step_ = 1.0f / 60.0f;
    std::unique_ptr<Engine::Window> window_;
    // GL objects go before the context.
    Engine::TextureCache textures_;
    std::vector<std::unique_ptr<Engine::IRenderPass>> passes_;
    Engine::FrameTarget target_;
    Engine::PixelSize scriptedSize_;
    std::vector<Screenshot> screenshots_;
    std::vector<std::string> problems_;
    Engine::Screen screen_;
    Engine::WindowInput windowInput_;
    Engine::World* world_ = nullptr;
    Engine::InputSystem* input_ = nullptr;
    Engine::Application* app_ = nullptr;
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace Zundrel::App
