/*
 * Opens an SDL window with a GL context and wraps the calls made on it afterwards. Open starts
 * SDL's video if needed, then tries a GL ES 3.0 context and falls back to GL 3.3 core, collecting
 * the reason for each refusal. The Window object holds both handles, and its destructor frees
 * whichever of them were made.
 */
#include "engine/window/Window.h"

#include <SDL.h>

namespace Zundrel::Engine {

namespace {

// glGetString returns null on an error, which must not reach std::string.
std::string GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "?";
}

// The attributes go before the window: on some systems they pick the window's pixel format.
void AskFor(bool es) {
    // Clears what the previous attempt asked for, so the second profile starts from SDL's
    // defaults.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0) {
        return Failure{"window: the size " + std::to_string(settings.width) + "x" +
                       std::to_string(settings.height) + " is empty"};
    }
    // Created first so that it owns each handle as soon as it exists; a failure return further
    // down then cleans up by itself.
    std::unique_ptr<Window> window(new Window());
    // SDL's video and its GL library load with the first window and stay: unloading the GL driver
    // leaves allocations of its own behind, and tests open windows by the dozen.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return Failure{std::string("window: cannot start the video (is there a display?): ") +
                           SDL_GetError()};
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            // Copied before shutting down the subsystem, which may change SDL's error text.
            const std::string reason = SDL_GetError();
            // Undoes the start so the next Open finds video uninitialised and tries both steps
            // again, instead of skipping the GL library.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return Failure{"window: cannot load the GL library: " + reason};
        }
    }
    // Without a display SDL falls back to drawing offscreen: fine for a hidden window, but a window
    // meant for a person would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!settings.hidden && (driver == "offscreen" || driver == "dummy")) {
        return Failure{"window: no display to show it on (SDL's video driver is '" + driver +
                       "'; is DISPLAY set?)"};
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    std::string refused;
    // The window is made anew for each profile because the attributes have to be in place before
    // it is created.
    for (const bool es : {true, false}) {
        AskFor(es);
        window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
        if (window->window_ == nullptr) {
            // The refusals are joined with "; " so the final message covers both attempts.
            refused += std::string(refused.empty() ? "" : "; ") + SDL_GetError();
            continue;
        }
        window->context_ = SDL_GL_CreateContext(window->window_);
        if (window->context_ != nullptr) {
            window->profile_.es = es;
            break;
        }
        refused += std::string(refused.empty() ? "" : "; ") + (es ? "GL ES 3.0: " : "GL 3.3 core: ") +
                   SDL_GetError();
        SDL_DestroyWindow(window->window_);
        // Cleared so that the destructor does not destroy the same window again.
        window->window_ = nullptr;
    }
    if (window->context_ == nullptr) {
        return Failure{"window: no GL ES 3.0 or GL 3.3 core context: " + refused};
    }
    // vsync_ records what was achieved, not what was asked for: it is true only if it was
    // requested and SDL accepted it by returning 0. The new context is current at this point,
    // which this call and the GL strings below depend on.
    window->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->vsync_) {
        SDL_GL_SetSwapInterval(0);
    }
    window->description_ = GlString(GL_VERSION) + " (" + GlString(GL_RENDERER) + ")";
    return window;
}

// The context goes before the window it was created for. Either can be null when Open failed
// partway.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

// Size in real pixels, the one to use for viewports. With high DPI allowed it can exceed size(): a
// 800x600 window on a 2x display may have 1600x1200 pixels.
PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

// Size in SDL's window coordinates, the units the window was opened with.
PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

// The same id SDL puts in its window events, so an event can be matched to its window.
uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

// Shows the back buffer. With vsync on, this may wait for the display's refresh.
void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace Zundrel::Engine
