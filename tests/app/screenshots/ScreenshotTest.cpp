/*
 * Plays the demo once, has a picture taken at each frame listed in screenshots.txt, and compares
 * every picture with the reference of the same name. ReadShots turns the list into shots, the test
 * turns those into arguments for a single run, and Compare counts the pixels that differ and
 * paints them. The pictures drawn lie in the run's temporary folder, so a failing shot is written
 * again to ZUNDREL_SCREENSHOT_OUT, where it outlasts the run. A shot that differs does not stop
 * the later ones from being compared.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/window/FrameImage.h"
#include "tests/app/window/WindowRun.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using Engine::FrameImage;

// A channel may differ by this much (the software renderer's rounding), and this share of the pixels
// by more (edges that fall a pixel apart).
constexpr int kChannelTolerance = 16;
constexpr double kDifferingShare = 0.005;

struct Shot {
    std::string name;
    int64_t frame = 0;
};

// A line holds a name and then a frame number; one that lacks either adds no shot. A file that
// cannot be opened gives an empty list, which the test turns into a failure at once.
std::vector<Shot> ReadShots(const fs::path& file) {
    std::vector<Shot> shots;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Shot shot;
        if (fields >> shot.name >> shot.frame) {
            shots.push_back(shot);
        }
    }
    return shots;
}

struct Comparison {
    long long differing = 0;  // pixels with a channel past the tolerance
    FrameImage diff;          // those pixels red over a faded copy of the reference
};

// Both images must have the same size: the loops run over the reference's width and height and
// read the other image at the same places.
Comparison Compare(const FrameImage& actual, const FrameImage& reference) {
    Comparison c;
    // Copying the reference gives the diff its size and its buffer, so each pixel can be
    // overwritten in place.
    c.diff = reference;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const uint8_t* a = actual.Pixel(x, y);
            const uint8_t* r = reference.Pixel(x, y);
            // Pixels lie row after row, three bytes each: at width 100, pixel (2, 1) starts at
            // byte (100 + 2) * 3 = 306.
            uint8_t* d = &c.diff.rgb[(static_cast<size_t>(y) * reference.width + x) * 3];
            // The bytes are promoted to int before the subtraction, so 10 - 30 is -20 and counts
            // as 20, past the tolerance. A difference of exactly 16 still passes.
            const bool differs = std::abs(a[0] - r[0]) > kChannelTolerance ||
                                 std::abs(a[1] - r[1]) > kChannelTolerance ||
                                 std::abs(a[2] - r[2]) > kChannelTolerance;
            if (differs) {
                ++c.differing;
                d[0] = 255;
                d[1] = 0;
                d[2] = 0;
            } else {
                for (int i = 0; i < 3; ++i) {
                    d[i] = static_cast<uint8_t>(r[i] / 4);
                }
            }
        }
    }
    return c;
}

// The demo drawn at the frames of screenshots.txt looks as the references there do. A failure writes
// the frame drawn and a picture of the differing pixels beside the build and names them; when the
// change is meant, scripts/update-screenshots.sh draws the references again.
TEST(ScreenshotTest, TheDemoLooksAsItsReferencePicturesAtTheirFrames) {
    const fs::path references = Zundrel::Testing::SourceDir() / "tests" / "app" / "screenshots";
    const std::vector<Shot> shots = ReadShots(references / "screenshots.txt");
    ASSERT_FALSE(shots.empty()) << "no frames in " << (references / "screenshots.txt");
    Testing::RunFolder folder;
    std::vector<std::string> arguments = {
        "--input", (Zundrel::Testing::SourceDir() / "data" / "input" / "Demo.input").string()};
    // The run has to last until the highest frame asked for, and the list need not be in frame
    // order.
    int64_t last = 0;
    for (const Shot& shot : shots) {
        arguments.insert(arguments.end(),
                         {"--screenshot", std::to_string(shot.frame) + ":" +
                                              (folder.Path() / (shot.name + ".png")).string()});
        last = std::max(last, shot.frame);
    }
    arguments.insert(arguments.end(), {"--frames", std::to_string(last)});
    const Testing::WindowedRun run = Testing::RunProject(folder, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const fs::path out = fs::path(ZUNDREL_SCREENSHOT_OUT);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name + " at frame " + std::to_string(shot.frame));
        const Engine::Result<FrameImage> actual =
            Engine::ReadPng((folder.Path() / (shot.name + ".png")).string());
        // Without the drawn picture there is nothing to compare or keep, so this ends the whole
        // test, while a missing reference only ends its own shot.
        ASSERT_TRUE(actual.Ok()) << actual.Error();
        const Engine::Result<FrameImage> reference =
            Engine::ReadPng((references / (shot.name + ".png")).string());
        // Writes the pictures of the current shot and returns the text that names them. Pass null
        // when no comparison took place. The checks inside are EXPECT, since ASSERT needs a
        // function that returns void.
        const auto keep = [&](const FrameImage* diff) {
            fs::create_directories(out);
            const fs::path actualFile = out / (shot.name + "-actual.png");
            EXPECT_TRUE(Engine::WritePng(actual.Value(), actualFile.string()).Ok());
            std::string kept = "the frame drawn: " + actualFile.string();
            if (diff != nullptr) {
                const fs::path diffFile = out / (shot.name + "-diff.png");
                EXPECT_TRUE(Engine::WritePng(*diff, diffFile.string()).Ok());
                kept += ", the differing pixels in red: " + diffFile.string();
            }
            return kept;
        };
        if (!reference.Ok()) {
            ADD_FAILURE() << reference.Error() << "; " << keep(nullptr);
            continue;
        }
        // Must come before Compare, which relies on equal sizes.
        if (actual.Value().width != reference.Value().width ||
            actual.Value().height != reference.Value().height) {
            ADD_FAILURE() << "drawn " << actual.Value().width << "x" << actual.Value().height
                          << ", the reference is " << reference.Value().width << "x"
                          << reference.Value().height << "; " << keep(nullptr);
            continue;
        }
        const Comparison c = Compare(actual.Value(), reference.Value());
        // The product is cut to a whole number: 200 by 100 pixels allow 100, and 10 by 10 give 0.5
        // and so allow none.
        const long long allowed =
            static_cast<long long>(kDifferingShare * reference.Value().width * reference.Value().height);
        if (c.differing > allowed) {
            ADD_FAILURE() << c.differing << " pixels differ by more than " << kChannelTolerance
                          << " (at most " << allowed << " may); " << keep(&c.diff);
        }
    }
}

}  // namespace
}  // namespace Zundrel::App
