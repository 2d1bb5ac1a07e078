/*
 * Checks hidden GL windows, offscreen frame targets, the fitting of a picture into a window, and
 * PNG files. The GL cases draw with plain clears, then read pixels back and compare colours, so
 * they need the context that the fixture opens before each test. The remaining cases do without
 * that fixture; one of them opens windows itself to see when a display is required. Failures come
 * back as results whose error text is checked too.
 */
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/window/FrameImage.h"
#include "engine/window/FrameTarget.h"
#include "tests/engine/window/GlTestWindow.h"

namespace Zundrel::Engine {
namespace {

using Testing::GlTest;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using WindowTest = GlTest;

TEST_F(WindowTest, OpensAGlEs3ContextOfTheAskedSize) {
    EXPECT_TRUE(window().profile().es) << window().description();
    EXPECT_THAT(window().description(), HasSubstr("OpenGL ES 3"));
    EXPECT_EQ(window().drawableSize(), (PixelSize{1280, 720}));
    EXPECT_EQ(window().size(), (PixelSize{1280, 720}));
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    EXPECT_GE(major, 3);
}

// A frame read back has its rows from the top: what is drawn at the bottom-left of the target (GL's
// origin) ends in the last rows of the picture.
TEST_F(WindowTest, AFrameReadBackHasItsRowsFromTheTop) {
    FrameTarget target;
    ASSERT_TRUE(target.Resize({8, 4}));
    target.Bind();
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The scissor box limits the second clear to two pixels of GL's lowest row, leaving blue
    // elsewhere. It is context state and stays on until disabled.
    glScissor(0, 0, 2, 1);  // bottom-left corner
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const FrameImage image = target.Read();
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    ASSERT_EQ(image.rgb.size(), 8u * 4u * 3u);
    const auto colour = [&](int x, int y) {
        const uint8_t* p = image.Pixel(x, y);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // With four rows counted from the top, GL's row 0 is y 3. Pixel (2, 3) lies just past the red
    // box, which pins its width, and (0, 0) would be red if the rows were not flipped.
    EXPECT_EQ(colour(0, 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(colour(1, 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(colour(2, 3), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(colour(0, 0), (std::vector<int>{0, 0, 255}));
}

// Shown in a window of another shape, the frame keeps its aspect, centred between black bars.
TEST_F(WindowTest, AFrameIsShownScaledIntoTheWindowBetweenBars) {
    // Replaces the window from SetUp, and its context with it, so the target has to be created
    // afterwards.
    Open({.width = 200, .height = 100});
    FrameTarget target;
    ASSERT_TRUE(target.Resize({64, 64}));
    target.Bind();
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    target.PresentTo(window().drawableSize());
    std::vector<uint8_t> row(200 * 4);
    // Reads the middle row of the window. The square frame grows to 100x100 and covers x 50 to
    // 150, so 10 and 190 fall in the bars and 100 in the picture.
    glReadPixels(0, 50, 200, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    const auto green = [&](int x) { return row[static_cast<size_t>(x) * 4 + 1]; };
    EXPECT_EQ(green(10), 0) << "left bar";
    EXPECT_EQ(green(100), 255) << "the frame";
    EXPECT_EQ(green(190), 0) << "right bar";
}

// Uses no fixture, since GlTest would have started SDL's video before the driver could be chosen
// here.
TEST(WindowOpenTest, AWindowForAPersonIsRefusedWhereNothingShowsIt) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "the video driver is chosen once a process: this case needs one of its own";
    }
    // SDL reads this variable when its video part starts, so it must be set before the first Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Result<std::unique_ptr<Window>> shown = Window::Open({});
    ASSERT_FALSE(shown.Ok());
    EXPECT_THAT(shown.Error(), HasSubstr("no display to show it on"));
    const Result<std::unique_ptr<Window>> hidden = Window::Open({.hidden = true});
    EXPECT_TRUE(hidden.Ok()) << "tests may draw offscreen: " << hidden.Error();
    unsetenv("SDL_VIDEODRIVER");
}

TEST(FitInsideTest, KeepsTheAspectAndCentres) {
    struct Case {
        PixelSize picture, into;
        PixelRect expected;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}},
        {{1280, 720}, {1920, 1080}, {0, 0, 1920, 1080}},
        {{1280, 720}, {1000, 1000}, {0, 219, 1000, 562}},  // bars above and below
        {{1280, 720}, {2000, 720}, {360, 0, 1280, 720}},   // bars left and right
        {{64, 64}, {0, 100}, {0, 0, 0, 0}},                // a minimised window
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitInside(c.picture, c.into), c.expected)
            << c.picture.width << "x" << c.picture.height << " into " << c.into.width << "x" << c.into.height;
    }
}

TEST(FrameImageTest, APngWrittenReadsBackTheSameAndFailuresNameTheFile) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    const fs::path folder = fs::temp_directory_path() / ("zundrel-png-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    FrameImage image;
    image.width = 3;
    image.height = 2;
    // Two rows of three RGB pixels, 18 bytes. A row of 9 bytes is no multiple of 4, so row padding
    // slipping into the data would break the comparison.
    image.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(WritePng(image, path).Ok());
    const Result<FrameImage> back = ReadPng(path);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().width, 3);
    EXPECT_EQ(back.Value().height, 2);
    EXPECT_EQ(back.Value().rgb, image.rgb);

    // The parent folders do not exist and WritePng is expected to fail rather than create them.
    const Status unwritable = WritePng(image, (folder / "no" / "such" / "frame.png").string());
    EXPECT_THAT(unwritable.Error(), HasSubstr("no/such/frame.png"));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // ReadPng opens the file.
    std::ofstream(folder / "bad.png") << "not a picture";
    const Result<FrameImage> bad = ReadPng((folder / "bad.png").string());
    ASSERT_FALSE(bad.Ok());
    EXPECT_THAT(bad.Error(), HasSubstr("bad.png"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Zundrel::Engine
