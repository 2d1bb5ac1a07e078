#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace Zundrel::App {

namespace {

using Engine::Failure;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    return ZUNDREL_DEFAULT_DATA_DIR;
}

std::string HelpText() {
    return "usage: zundrel [options]\n"
           "Boots the launcher scene (build index 0) of a data folder and runs the game.\n"
           "\n"
           "  --data DIR        data folder holding build.json, scenes and assets (default: the project's "
           "data/)\n"
           "  --headless        run without a window, with a fixed frame step\n"
           "  --step SECONDS    length of one headless frame (default 1/60)\n"
           "  --frames N        stop after N frames (default: run until the game quits)\n"
           "  --seed N          seed of the engine's random source (default 0)\n"
           "  --trace FILE      write one JSON line per notable event (scene loads, log lines, ...)\n"
           "  --user-data DIR   directory for preferences and saves\n"
           "  --input FILE      touches, keys and mouse events to replay, one per line (headless input)\n"
           "  --dev-tool NAME   after the frames (default 0 with this option), run a developer tool on the\n"
           "                    loaded scenes and the preference store; an unknown name lists the tools\n"
           "  --help            show this text\n"
           "\n"
           "There is no window yet: without --headless the runner says so and runs headless.\n"
           "Exit status: 0 when the run ends normally (or the game's own quit code), 1 when a scene, asset\n"
           "or input script cannot be loaded, 2 for a bad command line, 3 when the user-data folder cannot\n"
           "be made or another running game holds it.\n";
}

Engine::Result<RunnerOptions> ParseOptions(const std::vector<std::string>& arguments) {
    RunnerOptions options;
    options.dataFolder = DefaultDataFolder();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                return nullptr;
            }
            return &arguments[++i];
        };
        const auto missing = [&] { return Failure{name + " needs a value (see --help)"}; };
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--data") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            options.dataFolder = *v;
        } else if (name == "--step") {
            const std::string* v = value();
            if (v == nullptr) {
                return missing();
            }
            float step = 0.0f;
            if (!ParseNumber(*v, step) || !std::isfinite(step) || step <= 0.0f || step > 10.0f) {
                return Failure{"--step expects seconds above 0 and at most 10, not '" + *v + "'"};
            }
            options.step = step;
        } else if (name == "--frames") {
            const std::string* v = value();
            if (v == nullptr) {
                return missing();
            }
            int64_t frames = 0;
            if (!ParseNumber(*v, frames) || frames < 0) {
                return Failure{"--frames expects a whole number of frames, not '" + *v + "'"};
            }
            options.frames = frames;
        } else if (name == "--seed") {
            const std::string* v = value();
            if (v == nullptr) {
                return missing();
            }
            if (!ParseNumber(*v, options.seed)) {
                return Failure{"--seed expects a whole number, not '" + *v + "'"};
            }
        } else if (name == "--trace") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            options.tracePath = *v;
        } else if (name == "--user-data") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            options.userData = *v;
        } else if (name == "--input") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            options.inputScript = *v;
        } else if (name == "--dev-tool") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            options.devTool = *v;
        } else {
            return Failure{"unknown option '" + name + "' (see --help)"};
        }
    }
    if (!options.devTool.empty() && !options.frames) {
        options.frames = 0;
    }
    return options;
}

}  // namespace Zundrel::App
