/*
 * Turns the command line into RunnerOptions and finds the default data folder. ParseOptions starts
 * from the defaults, walks the arguments once from left to right and returns at the first error;
 * rules that involve two options wait until the walk is over, so their order does not matter. A
 * repeated option overwrites its earlier value, except that screenshots add up.
 */
#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "app/HelpText.h"

namespace Zundrel::App {

namespace {

using Engine::Failure;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character that does not fit, so requiring ptr == end rejects
    // "12x". A value too large for T comes back as an error.
    return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::filesystem::path DataFolderNear(const std::filesystem::path& executable) {
    // Passing an error code keeps the file test from throwing; a folder that cannot be examined
    // counts as having no build.json.
    std::error_code ignored;
    // For /a/bin/zundrel this tries /a/bin, then /a, then /. A bare file name has an empty parent,
    // so the loop is skipped and the result is "data".
    for (std::filesystem::path dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_regular_file(dir / "data" / "build.json", ignored)) {
            return dir / "data";
        }
        // The root is its own parent, so without this stop the walk would never end.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return "data";
}

std::filesystem::path DefaultDataFolder() {
    std::error_code error;
    // On Linux this link points to the running executable, so the search does not depend on the
    // working directory.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("data") : DataFolderNear(self);
}

std::string HelpText() {
    return kHelpText;
}

Engine::Result<RunnerOptions> ParseOptions(const std::vector<std::string>& arguments) {
    RunnerOptions options;
    options.dataFolder = DefaultDataFolder();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes the next argument whatever it looks like and moves i past it: "--trace --headless"
        // names a trace file "--headless". The reference `name` still refers to the option, so
        // messages quote the right one.
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                return nullptr;
            }
            return &arguments[++i];
        };
        const auto missing = [&] { return Failure{name + " needs a value (see --help)"}; };
        if (name == "--help" || name == "-h") {
            // Parsing goes on after this, so a later bad option still fails even when help was
            // asked for.
            options.help = true;
        } else if (name == "--check-data") {
            options.checkData = true;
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
            // Only a missing value is caught here; an empty one is refused by ParseNumber.
            if (v == nullptr) {
                return missing();
            }
            float step = 0.0f;
            // from_chars also accepts "inf" and "nan", hence the isfinite test.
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
            // Zero is allowed: the first scene is loaded but no frame is stepped.
            if (!ParseNumber(*v, frames) || frames < 0) {
                return Failure{"--frames expects a whole number of frames, not '" + *v + "'"};
            }
            options.frames = frames;
        } else if (name == "--seed") {
            const std::string* v = value();
            if (v == nullptr) {
                return missing();
            }
            // The seed is unsigned, so from_chars refuses a minus sign and "-1" ends in the error.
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
        } else if (name == "--picture" || name == "--picture-scene" || name == "--picture-trace") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            (name == "--picture"         ? options.picture
             : name == "--picture-scene" ? options.pictureScene
                                         : options.pictureTrace) = *v;
        } else if (name == "--screenshot") {
            const std::string* v = value();
            if (v == nullptr || v->empty()) {
                return missing();
            }
            // Splits at the first colon, so the file name may contain more: "120:out:1.png" gives
            // frame 120 and file "out:1.png". Nothing after the colon is an error.
            const size_t colon = v->find(':');
            Screenshot shot;
            if (colon == std::string::npos || !ParseNumber(v->substr(0, colon), shot.frame) ||
                shot.frame < 1 || colon + 1 == v->size()) {
                return Failure{"--screenshot expects FRAME:FILE (a frame from 1, then the PNG file), not '" +
                               *v + "'"};
            }
            shot.file = v->substr(colon + 1);
            options.screenshots.push_back(std::move(shot));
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
    if (options.headless && !options.screenshots.empty()) {
        return Failure{"--screenshot draws the window's frames and cannot be used with --headless"};
    }
    // A developer tool without --frames works on the freshly loaded scene, because leaving frames
    // unset would play on until the run ended by itself.
    if (!options.devTool.empty() && !options.frames) {
        options.frames = 0;
    }
    return options;
}

}  // namespace Zundrel::App
