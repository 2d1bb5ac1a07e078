#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/result/Result.h"

namespace Zundrel::App {

// --screenshot FRAME:FILE: a PNG of the frame drawn after that many frame steps.
struct Screenshot {
    int64_t frame = 1;
    std::string file;
    bool operator==(const Screenshot&) const = default;
};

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

    // --screenshot FRAME:FILE, any number; they need the window.
    std::vector<Screenshot> screenshots;
    // Tests open their windows out of sight.
    bool windowHidden = false;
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
