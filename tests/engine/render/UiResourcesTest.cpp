/*
 * Checks how UiResources turns file names from UI assets into textures and fonts, and what it does
 * when a file is unusable. Paths are resolved against the data folder first and refused if they
 * lead out of it. Sprites that fail give a null texture, fonts that fail give the default font,
 * and either way one warning is logged. The tests write good and bad files to a temporary folder
 * and read the warnings through a CaptureSink.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/UiResources.h"
#include "engine/ui/UiAssets.h"
#include "tests/engine/net/TestImages.h"
#include "tests/engine/storage/TempDirectory.h"

namespace Zundrel::Engine::Testing {
namespace {

TEST(UiResourcesTest, PathsStayInsideTheDataFolder) {
    const std::filesystem::path data = "/game/data";
    struct Case {
        const char* path;
        bool allowed;
    };
    // What counts is where the path ends up, not whether it contains dots: "./ui/../sprites/a.png"
    // climbs but stays inside, while "sprites/../../x.png" ends one level above the folder.
    const Case cases[] = {
        {"sprites/frame.png", true},    {"./ui/../sprites/a.png", true}, {"../secret.png", false},
        {"sprites/../../x.png", false}, {"/etc/passwd", false},          {"", false},
    };
    for (const Case& c : cases) {
        const auto resolved = UiResources::Resolve(data, c.path);
        EXPECT_EQ(resolved.has_value(), c.allowed) << c.path;
        if (resolved) {
            // Searching at position 0 makes this a prefix test, and the closing slash keeps out a
            // sibling such as /game/database.
            EXPECT_EQ(resolved->string().rfind("/game/data/", 0), 0u) << resolved->string();
        }
    }
}

TEST(UiResourcesTest, BadSpriteFilesAreLoggedOnceAndDrawWhite) {
    TempDirectory data;
    std::ofstream(data / "ok.png", std::ios::binary) << EncodePng(Texture2D(4, 2, {10, 20, 30, 255}));
    std::ofstream(data / "broken.png", std::ios::binary) << "not a picture";
    UiResources resources(data.Path());
    CaptureSink log;

    struct Case {
        const char* file;
        const char* says;  // in the warning; null: loads
    };
    const Case cases[] = {
        {"ok.png", nullptr},
        {"missing.png", "'missing.png' cannot be read"},
        {"broken.png", "'broken.png' does not decode"},
        {"../ok.png", "'../ok.png' lies outside the data folder"},
    };
    for (const Case& c : cases) {
        Sprite sprite;
        sprite.name = "Icon";
        sprite.texture = c.file;
        const Texture2D* texture = resources.SpriteTexture(sprite);
        // For a bad file both lookups return null, so this line alone can't show that the failure
        // was remembered. The warning count at the end does: three bad files asked for twice give
        // three warnings, not six.
        EXPECT_EQ(resources.SpriteTexture(sprite), texture);  // cached, not read again
        if (c.says == nullptr) {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), 4);
            EXPECT_EQ(texture->GetPixel(1, 1), (Color32{10, 20, 30, 255}));
        } else {
            EXPECT_EQ(texture, nullptr) << c.file;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.says)) << c.file;
            EXPECT_TRUE(log.Contains("sprite 'Icon'")) << c.file;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST(UiResourcesTest, AFontThatDoesNotLoadFallsBackToTheDefault) {
    TempDirectory data;
    std::filesystem::create_directories(data / "fonts");
    // The default font has to exist in the temporary folder, or there would be nothing to fall
    // back to. It is copied from the source tree, found through the environment variable or else
    // the working directory.
    std::filesystem::copy_file(
        std::filesystem::path(std::getenv("ZUNDREL_SOURCE_DIR") != nullptr ? std::getenv("ZUNDREL_SOURCE_DIR")
                                                                           : ".") /
            "data/fonts/DejaVuSans.ttf",
        data / "fonts/DejaVuSans.ttf");
    std::ofstream(data / "fonts/Bad.ttf", std::ios::binary) << "no font here";
    UiResources resources(data.Path());
    CaptureSink log;
    Font bad;
    bad.name = "Fancy";
    bad.file = "fonts/Bad.ttf";
    FontFace* fallback = resources.FontFor(&bad);
    ASSERT_NE(fallback, nullptr);
    // Asking with no font gives the default face, and the same pointer shows that the fallback
    // shares it instead of loading a second copy.
    EXPECT_EQ(fallback, resources.FontFor(nullptr));
    EXPECT_EQ(fallback->name(), "fonts/DejaVuSans.ttf");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "font 'Fancy': the font file 'fonts/Bad.ttf' does not load"));
    resources.FontFor(&bad);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    // With no default font either, the result is null, so callers must be ready for it.
    UiResources empty(data / "nowhere");
    EXPECT_EQ(empty.FontFor(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("the default font: the font file 'fonts/DejaVuSans.ttf' cannot be read"));
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
