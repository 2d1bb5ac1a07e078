#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/result/Result.h"

namespace Zundrel::App {

// What the command line asks the runner to do.
struct RunnerOptions {
    std::filesystem::path dataFolder;  // --data; DefaultDataFolder() when not given
    bool headless = false;             // --headless
    float step = 1.0f / 60.0f;         // --step SECONDS: the fixed frame length
    std::optional<int64_t> frames;     // --frames N; none: until the game quits
    uint64_t seed = 0;                 // --seed N
    std::string tracePath;             // --trace FILE; empty: no trace
    std::string userData;              // --user-data DIR
    std::string inputScript;           // --input FILE (needs the input module)
    std::string devTool;               // --dev-tool NAME: run a developer tool after the frames
    bool checkData = false;            // --check-data: load and check every data file, run nothing
    std::string picture;               // --picture PNG: draw a level from above, run nothing
    std::string pictureScene;          // --picture-scene SCENE: the level drawn (default: the game scene)
    std::string pictureTrace;          // --picture-trace FILE: a run's trace drawn over it
    bool help = false;                 // --help
};

// The default for --data: the first data/ holding a build.json beside the running executable or in a
// folder above it (an installed game, or the build tree inside the project); "data" when there is none.
std::filesystem::path DefaultDataFolder();
// The same search, from a given executable path.
std::filesystem::path DataFolderNear(const std::filesystem::path& executable);

// Parses the arguments after the program name; the error names the option and what was wrong.
Engine::Result<RunnerOptions> ParseOptions(const std::vector<std::string>& arguments);

// The --help text.
std::string HelpText();

}  // namespace Zundrel::App
