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
    std::filesystem::path dataFolder;  // --data; the project's data/ folder by default
    bool headless = false;             // --headless
    float step = 1.0f / 60.0f;         // --step SECONDS: the fixed frame length
    std::optional<int64_t> frames;     // --frames N; none: until the game quits
    uint64_t seed = 0;                 // --seed N
    std::string tracePath;             // --trace FILE; empty: no trace
    std::string userData;              // --user-data DIR
    std::string inputScript;           // --input FILE (needs the input module)
    std::string devTool;               // --dev-tool NAME: run a developer tool after the frames
    bool help = false;                 // --help
};

// The project's data folder, the default for --data.
std::filesystem::path DefaultDataFolder();

// Parses the arguments after the program name; the error names the option and what was wrong.
Engine::Result<RunnerOptions> ParseOptions(const std::vector<std::string>& arguments);

// The --help text.
std::string HelpText();

}  // namespace Zundrel::App
