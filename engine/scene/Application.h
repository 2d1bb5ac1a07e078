#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zundrel::Engine {

class World;

// The running application as game code sees it: its version, asking to quit and opening outside links.
// The runner registers one with world.Set<Application>() and stops after the frame in which a quit was
// asked for.
class Application {
public:
    void Quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // The build's version ("0.1.0"), which the runner sets.
    std::string version;

    // Quits the world's application; logged and ignored when no runner registered one.
    static void Quit(World& world, int exitCode = 0);
    // The version of the world's application; empty when no runner registered one.
    static std::string Version(const World& world);

    // Hands an outside link to the platform; a headless run only notes and logs it.
    void OpenURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // Opens through the world's application; logged when no runner registered one.
    static void OpenURL(World& world, std::string_view url);

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::vector<std::string> openedUrls_;  // every link asked for, in order
};

}  // namespace Zundrel::Engine
