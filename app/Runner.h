#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"

namespace Zundrel::Engine {
class World;
}

namespace Zundrel::App {

// Called after every frame with the run's world and the number of frames run so far (tests watch a run).
using FrameObserver = std::function<void(Engine::World& world, int64_t frame)>;

// Boots the launcher scene of the options' data folder and runs frames until the frame count is
// reached or the game quits. Errors go to `err`, help to `out`. Returns the exit status: the game's
// quit code, 1 when a scene, asset or input script cannot be loaded, 2 for options it cannot honour.
int Run(const RunnerOptions& options, std::ostream& out, std::ostream& err,
        const FrameObserver& afterFrame = {});

// Parses the arguments after the program name, then runs.
int Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace Zundrel::App
