#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/RunnerOptions.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App::Testing {

// A folder of its own for a run's trace, user data and pictures, removed afterwards.
using RunFolder = Engine::Testing::TempDirectory;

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
    const std::filesystem::path trace = folder.Path() / "trace.jsonl";
    arguments.insert(arguments.end(), {"--data", (Zundrel::Testing::SourceDir() / "data").string(), "--trace",
                                       trace.string(), "--user-data", (folder.Path() / "user").string()});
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
