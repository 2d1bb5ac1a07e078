/*
 * Checks the picture output at two levels. The first test writes a generated picture as a PNG and
 * decodes it again to compare pixels; the second runs the program's picture option and judges the
 * result by how many pixels have the colours of walls, floor, path and death mark. Both decode
 * through the same helper and reduce colours to one packed number, so what was drawn and what was
 * read can be compared directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Png.h"
#include "app/Runner.h"
#include "engine/net/ImageDecoder.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The span only views the vector's bytes, so the vector has to stay alive until decoding returns.
Engine::Result<Engine::Texture2D> Decode(const std::vector<uint8_t>& png) {
    return Engine::DecodeImage(std::span(reinterpret_cast<const std::byte*>(png.data()), png.size()));
}

// Packs red, green and blue as 0xRRGGBB and leaves alpha out: 0xD6, 0x28, 0x28 becomes 0xD62828,
// the form in which the tests write their colours.
uint32_t Rgb(const Engine::Color32& c) {
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("zundrel-picture-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // Removal errors are swallowed, since a destructor must not throw.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A picture with no two neighbours alike comes back from its file pixel for pixel.
TEST(LevelPictureTest, APngReadsBackPixelForPixel) {
    Picture picture(301, 97, 0x102030);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // One step right adds 7919 and one step down 104729, so neighbours always differ. The
            // largest value, at x 300 and y 96, is 12429684, which still fits in 24 bits, so the
            // mask cuts nothing off.
            picture.Blend(x, y, static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF));
        }
    }
    // Blends one pixel half way to white over the finished pattern. The comparison below reads the
    // picture itself, so it holds however the blend rounds.
    picture.Blend(5, 5, 0xFFFFFF, 0.5f);
    const TempFolder folder;
    const fs::path file = folder.path() / "picture.png";
    ASSERT_TRUE(WritePng(picture, file.string()));
    std::ifstream in(file, std::ios::binary);
    const auto decoded =
        Decode(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(decoded.Ok()) << decoded.Error();
    ASSERT_EQ(decoded.Value().width(), picture.width);
    ASSERT_EQ(decoded.Value().height(), picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The decoder's rows start at the bottom.
            ASSERT_EQ(Rgb(decoded.Value().GetPixel(x, picture.height - 1 - y)), picture.At(x, y))
                << x << "," << y;
        }
    }
}

// How many pixels of each colour the picture has.
std::map<uint32_t, int> Colours(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = Decode(bytes);
    std::map<uint32_t, int> counts;
    if (!decoded.Ok()) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty map returned, in which every colour then counts as 0.
        ADD_FAILURE() << decoded.Error();
        return counts;
    }
    for (int y = 0; y < decoded.Value().height(); ++y) {
        for (int x = 0; x < decoded.Value().width(); ++x) {
            ++counts[Rgb(decoded.Value().GetPixel(x, y))];
        }
    }
    return counts;
}

// Both texts are replaced on each call, so a later check never sees output from an earlier run.
int Draw(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    std::ostringstream o;
    std::ostringstream e;
    const int code = Main(arguments, o, e);
    out = o.str();
    err = e.str();
    return code;
}

TEST(LevelPictureTest, TheShippedLevelShowsItsWallsAndNavigationMeshAndATracedPathOverIt) {
    TempFolder temp;
    const fs::path plain = temp.path() / "level.png";
    std::string out;
    std::string err;
    ASSERT_EQ(Draw({"--picture", plain.string()}, out, err), 0) << err;
    EXPECT_THAT(out, HasSubstr("scenes/Game.scene.json from above"));
    // The map is not const because looking up a missing colour inserts it with a count of 0, which
    // the check for no path relies on.
    std::map<uint32_t, int> colours = Colours(plain);
    EXPECT_GT(colours[0x4A4A4A], 1000) << "walls";
    // The rooms' zone volumes tint most of the floor that the navigation mesh leaves (the doorway between
    // the hall and the living room lies under its door's volumes).
    EXPECT_GT(colours[0xD9D4CC], 300) << "floor off the navigation mesh";
    EXPECT_EQ(colours[0xD62828], 0) << "no path without a trace";

    // A day of a run: the player walks across the bedroom and dies at its far end.
    const fs::path trace = temp.path() / "trace.jsonl";
    // The pose at frame 2 comes before the game scene loads and must be ignored, leaving the two
    // from (-4, -4) to (4, 4). They are 8 metres apart on each axis, so the path is about 11.3
    // metres long.
    std::ofstream(trace) << R"({"frame":1,"time":0,"kind":"scene","name":"Menu","values":{"action":"loaded"}}
{"frame":2,"time":0,"kind":"player","name":"pose","values":{"position":[9,0,9]}}
{"frame":3,"time":0,"kind":"scene","name":"Game","values":{"action":"loaded"}}
{"frame":4,"time":0,"kind":"day","name":"start","values":{"lives":3}}
{"frame":5,"time":0,"kind":"player","name":"pose","values":{"position":[-4,0.6,-4]}}
{"frame":6,"time":0,"kind":"player","name":"pose","values":{"position":[4,0.6,4]}}
{"frame":7,"time":0,"kind":"death","name":"player","values":{"position":[4,0.6,4],"lives":2}}
)";
    const fs::path traced = temp.path() / "traced.png";
    ASSERT_EQ(Draw({"--picture", traced.string(), "--picture-trace", trace.string()}, out, err), 0) << err;
    EXPECT_THAT(out, HasSubstr("2 poses of the player")) << "the pose before the game scene is not its";
    colours = Colours(traced);
    EXPECT_GT(colours[0xD62828], 500) << "eleven metres of path, three pixels wide";
    EXPECT_GT(colours[0x000000], 20) << "the death's cross";

    struct Bad {
        std::vector<std::string> arguments;
        const char* error;
    };
    std::ofstream(temp.path() / "bad.jsonl") << "{\"frame\": 1}\nnot json\n";
    for (const Bad& bad :
         {Bad{{"--picture-scene", "scenes/Nowhere.scene.json"}, "scenes/Nowhere.scene.json"},
          Bad{{"--picture-trace", (temp.path() / "bad.jsonl").string()}, "bad.jsonl:1: not a trace line"},
          Bad{{"--picture-trace", (temp.path() / "none.jsonl").string()}, "cannot read the trace file"}}) {
        std::vector<std::string> arguments = {"--picture", (temp.path() / "bad.png").string()};
        // The extra arguments follow the output path, so each case is a full picture request with
        // a single thing wrong.
        arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
        // Each failure must end in exit code 1 with a message naming the cause.
        EXPECT_EQ(Draw(arguments, out, err), 1);
        EXPECT_THAT(err, HasSubstr(bad.error));
    }
}

}  // namespace
}  // namespace Zundrel::App
