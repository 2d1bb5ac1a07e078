/*
 * Plays the project's data headless by calling Main in the test's own process and returns the exit
 * code, the error text and the trace. RunDemo reads the trace into memory before it deletes the
 * run's folder, so the result depends on no file. MessageOf then gets the log text out of a single
 * trace line.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App::Testing {

// One headless run of the project's data with a user folder of its own; the trace's lines as text.
struct DemoRun {
    int exitCode = -1;
    std::string err;
    std::vector<std::string> lines;
};

inline DemoRun RunDemo(int frames, const std::vector<std::string>& extra = {}) {
    namespace fs = std::filesystem;
    std::random_device random;
    // The random number keeps runs from sharing a folder, and with it a trace or user data.
    const fs::path folder = fs::temp_directory_path() / ("zundrel-demo-" + std::to_string(random()));
    fs::create_directories(folder);
    const fs::path trace = folder / "trace.jsonl";
    std::vector<std::string> arguments = {"--headless",
                                          "--data",
                                          (Zundrel::Testing::SourceDir() / "data").string(),
                                          "--frames",
                                          std::to_string(frames),
                                          "--trace",
                                          trace.string(),
                                          "--user-data",
                                          (folder / "user").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::ostringstream out;
    std::ostringstream err;
    DemoRun run;
    run.exitCode = Main(arguments, out, err);
    run.err = err.str();
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        run.lines.push_back(line);
    }
    // With an error code passed in, a clean-up that fails does not throw and the run's result is
    // still returned.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return run;
}

// Gives an empty string for a line of another kind; a line that is not valid JSON makes parse
// throw.
inline std::string MessageOf(const std::string& line) {
    const nlohmann::json json = nlohmann::json::parse(line);
    return json["kind"] == "log" ? json["values"]["message"].get<std::string>() : std::string();
}

}  // namespace Zundrel::App::Testing
