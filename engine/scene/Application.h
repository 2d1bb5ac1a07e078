#pragma once

#include <string>

namespace Zundrel::Engine {

class World;

// The running application as game code sees it: its version, and asking to quit. The runner registers one
// with world.Set<Application>() and stops after the frame in which a quit was asked for.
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

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace Zundrel::Engine
