#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/RunnerOptions.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App::Testing {

// A folder of its own for a run's trace, user data and pictures, removed afterwards.
class RunFolder {
public:
    RunFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("zundrel-window-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct WindowedRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> trace;  // the trace's lines as text
};

// A run of the project's data with the given arguments (--headless among them or not: then the window
// opens hidden), traced into the folder, with its user data there.
inline WindowedRun RunProject(const RunFolder& folder, std::vector<std::string> arguments,
                              const FrameObserver& afterFrame = {}) {
    const std::filesystem::path trace = folder.path() / "trace.jsonl";
    arguments.insert(arguments.end(), {"--data", (Zundrel::Testing::SourceDir() / "data").string(), "--trace",
                                       trace.string(), "--user-data", (folder.path() / "user").string()});
    WindowedRun run;
    Engine::Result<RunnerOptions> options = ParseOptions(arguments);
    if (!options) {
        run.err = options.Error();
        return run;
    }
    options.Value().windowHidden = true;
    std::ostringstream out;
    std::ostringstream err;
    run.exitCode = Run(options.Value(), out, err, afterFrame);
    run.out = out.str();
    run.err = err.str();
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        run.trace.push_back(line);
    }
    return run;
}

}  // namespace Zundrel::App::Testing
