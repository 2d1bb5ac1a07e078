/*
 * Records quit requests and opened links for the runner to read; nothing here ends the process.
 * The static overloads find the world's Application and forward to it.
 */
#include "engine/scene/Application.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

// Returns to the caller, whose code runs on. Quit(2) followed by Quit(0) leaves the exit code at
// 2.
void Application::Quit(int exitCode) {
    // The first request decides the exit code.
    if (quitRequested_) {
        return;
    }
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Application::Quit(World& world, int exitCode) {
    if (Application* app = world.Get<Application>()) {
        app->Quit(exitCode);
        return;
    }
    Log::Warning("quit asked for, but nothing runs the application");
}

void Application::OpenURL(std::string_view url) {
    openedUrls_.emplace_back(url);
    Log::Info("Open URL: " + std::string(url));
}

void Application::OpenURL(World& world, std::string_view url) {
    if (Application* app = world.Get<Application>()) {
        app->OpenURL(url);
        return;
    }
    Log::Warning("Open URL asked for, but nothing runs the application: " + std::string(url));
}

// Empty also when the registered application's version was never set.
std::string Application::Version(const World& world) {
    const Application* app = world.Get<Application>();
    return app != nullptr ? app->version : std::string();
}

}  // namespace Zundrel::Engine
