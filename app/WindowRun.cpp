/*
 * Runs the window around the frame loop: Open builds the window, passes and frame buffer, Attach
 * hooks them to a world, and Present draws and shows each finished frame. Events come in through a
 * callback that Attach leaves on the input system and that calls PumpEvents. The flag live_
 * decides whether the window or the input script sets the frame size, the input and the pace.
 * Detach undoes Attach and also runs from the destructor.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include <thread>

#include "app/RenderPasses.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Application.h"

namespace Zundrel::App {

using namespace Engine;

Result<std::unique_ptr<WindowRun>> WindowRun::Open(const RunnerOptions& options) {
    WindowSettings settings;
    settings.hidden = options.windowHidden;
    // A hidden window may never be shown, so nothing would end a wait for its refresh.
    settings.vsync = !options.windowHidden;
    Result<std::unique_ptr<Window>> window = Window::Open(settings);
    if (!window) {
        return Failure{window.Error()};
    }
    std::unique_ptr<WindowRun> run(new WindowRun());
    run->window_ = std::move(window).Value();
    run->live_ = options.inputScript.empty();
    run->step_ = options.step;
    run->screenshots_ = options.screenshots;
    // The size asked for, not the one the display gave, so scripted frames have the same size on
    // different screens.
    run->scriptedSize_ = {settings.width, settings.height};
    run->passes_ = MakeRenderPasses(options.dataFolder, run->textures_);
    const PixelSize first = run->live_ ? run->window_->drawableSize() : run->scriptedSize_;
    if (!run->target_.Resize(first)) {
        // Returning here destroys the half-built run and its window; nothing is attached yet, so
        // Detach finds null pointers.
        return Failure{"window: the driver refuses a " + std::to_string(first.width) + "x" +
                       std::to_string(first.height) + " frame buffer"};
    }
    return run;
}

WindowRun::~WindowRun() {
    Detach();
}

std::string WindowRun::Description() const {
    const PixelSize size = window_->size();
    return "window: " + std::to_string(size.width) + "x" + std::to_string(size.height) + ", " +
           window_->description() + ", vsync " + (window_->vsync() ? "on" : "off") +
           (live_ ? ""
                  : ", frames of " + std::to_string(scriptedSize_.width) + "x" +
                        std::to_string(scriptedSize_.height) + " from the input script");
}

void WindowRun::Attach(World& world, InputSystem& input, Application& app) {
    world_ = &world;
    input_ = &input;
    app_ = &app;
    if (live_) {
        const PixelSize size = window_->drawableSize();
        screen_.width = size.width;
        screen_.height = size.height;
        world.Set<Screen>(&screen_);
    }
    // The callback holds this object's address, so it has to be removed before the object goes.
    input.liveSource = [this](Input& in) { PumpEvents(in); };
    // The pace starts here, so time spent between opening and attaching does not count as a delay.
    nextFrame_ = std::chrono::steady_clock::now();
}

void WindowRun::Detach() {
    if (input_ != nullptr) {
        input_->liveSource = nullptr;
    }
    // Removes the Screen just when it is this object's own; a scripted run never set one, and
    // another Screen stays in place.
    if (world_ != nullptr && world_->Get<Screen>() == &screen_) {
        world_->Set<Screen>(nullptr);
    }
    world_ = nullptr;
    input_ = nullptr;
    app_ = nullptr;
}

void WindowRun::PumpEvents(Input& input) {
    if (live_) {
        windowInput_.ApplyCursor(input, *window_);
    }
    SDL_Event event;
    // The queue is drained in scripted runs too, so closing the window still quits them.
    while (SDL_PollEvent(&event) != 0) {
        const WindowInput::Outcome outcome = WindowInput::OutcomeOf(event);
        if (outcome == WindowInput::Outcome::Quit) {
            app_->Quit(0);
        } else if (outcome == WindowInput::Outcome::Resized && live_) {
            const PixelSize size = window_->drawableSize();
            screen_.width = size.width;
            screen_.height = size.height;
        }
        // A script alone drives a scripted run, so it plays as it does headless.
        if (live_) {
            windowInput_.Apply(event, input, window_->size(), {screen_.width, screen_.height});
        }
    }
}

void WindowRun::Present(const World& world, int64_t frame) {
    if (live_) {
        // The frame is drawn at the window's size; a minimised window keeps the last one.
        const PixelSize size = window_->drawableSize();
        if (size.width > 0 && size.height > 0 && size != target_.size()) {
            target_.Resize(size);
        }
    }
    target_.Bind();
    const RenderFrame renderFrame{target_.size().width, target_.size().height, window_->profile()};
    for (const std::unique_ptr<IRenderPass>& pass : passes_) {
        pass->Draw(world, renderFrame);
    }
    // Several screenshots may ask for the same frame, so the search does not stop at the first.
    // They are read before the frame is scaled to the window and so keep the frame's own size.
    for (Screenshot& shot : screenshots_) {
        if (shot.frame != frame) {
            continue;
        }
        const Status written = WritePng(target_.Read(), shot.file);
        if (!written) {
            problems_.push_back("--screenshot " + std::to_string(shot.frame) + ":" + shot.file + ": " +
                                written.Error());
        }
    }
    target_.PresentTo(window_->drawableSize());
    window_->Swap();
    if (live_) {
        // One fixed step per frame, at the step's pace; after a long stall the pace starts again from
        // now rather than rushing frames to catch up.
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(step_));
        // The deadline moves on from the previous one, so small delays do not add up. With a step
        // of 1/60 s, a frame 30 ms late skips the sleep and later frames catch up; one 100 ms late
        // is past the limit of four steps, about 67 ms, and restarts the pace.
        nextFrame_ += step;
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame_ > now) {
            std::this_thread::sleep_until(nextFrame_);
        } else if (now - nextFrame_ > 4 * step) {
            nextFrame_ = now;
        }
    }
}

std::vector<std::string> WindowRun::Problems(int64_t framesRun) const {
    // A copy, so asking again does not list the unreached frames twice. After 100 frames, a
    // screenshot of frame 120 is reported and one of frame 100 is not.
    std::vector<std::string> problems = problems_;
    for (const Screenshot& shot : screenshots_) {
        if (shot.frame > framesRun) {
            problems.push_back("--screenshot " + std::to_string(shot.frame) + ":" + shot.file +
                               ": the run ended after frame " + std::to_string(framesRun));
        }
    }
    return problems;
}

}  // namespace Zundrel::App
