/*
 * Drives whole project runs through RunProject and judges them by exit code, printed output, error
 * text and trace lines. The callback given to RunProject gets the world and the frame number; the
 * tests use it to push SDL events or to copy state out while the run is alive, and check the
 * copies after it returns. SDL's video state and the environment belong to the whole process, so
 * the last case can run only if nothing before it has started the video.
 */
#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "engine/window/FrameImage.h"
#include "tests/app/window/WindowRun.h"

namespace Zundrel::App {
namespace {

using ::testing::HasSubstr;
using Testing::RunFolder;
using Testing::RunProject;

const std::string kDemoScript = (Zundrel::Testing::SourceDir() / "data" / "input" / "Demo.input").string();

// The menu, its settings and the game's start with the player's first steps: the script alone drives
// the windowed run, on the headless Screen, so not one line of the trace differs.
TEST(WindowRunTest, TheDemoScriptGivesTheSameTraceWithAndWithoutTheWindow) {
    RunFolder headlessFolder;
    RunFolder windowFolder;
    // Both runs share these arguments, so --headless is the one difference between their command
    // lines.
    const std::vector<std::string> arguments = {"--frames", "1900", "--input", kDemoScript};
    std::vector<std::string> headlessArguments = arguments;
    headlessArguments.push_back("--headless");
    const Testing::WindowedRun headless = RunProject(headlessFolder, headlessArguments);
    // The window's own events are left out: F1 would switch the control scheme.
    const Testing::WindowedRun windowed =
        RunProject(windowFolder, arguments, [](Engine::World&, int64_t frame) {
            // Frame 1700 leaves 200 of the 1900 frames in which a key that got through could show
            // up in the trace.
            if (frame == 1700) {
                SDL_Event press{};
                press.type = SDL_KEYDOWN;
                press.key.keysym.scancode = SDL_SCANCODE_F1;
                // SDL copies the event into its queue, so the local may go out of scope right
                // after.
                SDL_PushEvent(&press);
            }
        });
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    EXPECT_THAT(windowed.out, HasSubstr("window: 1280x720, OpenGL ES 3"));
    // Two empty traces would compare equal, so a minimum length is asserted first.
    ASSERT_GT(headless.trace.size(), 100u);
    // Equal lengths keep the index below valid for both traces.
    ASSERT_EQ(windowed.trace.size(), headless.trace.size());
    for (size_t i = 0; i < headless.trace.size(); ++i) {
        // Stops at the first line that differs, counted from 1, instead of reporting each later
        // one as well.
        ASSERT_EQ(windowed.trace[i], headless.trace[i]) << "trace line " << i + 1;
    }
}

TEST(WindowRunTest, WritesTheAskedFramesAsPicturesAndNamesTheOnesItCouldNot) {
    RunFolder folder;
    const std::string first = (folder.Path() / "first.png").string();
    const std::string again = (folder.Path() / "again.png").string();
    // In a run of 3 frames, frame 2 is asked for twice and must give both files, frame 9 is never
    // reached, and the folder for frame 3 does not exist. Using one run also shows that the failed
    // pictures do not keep the others from being written.
    const Testing::WindowedRun run = RunProject(
        folder, {"--frames", "3", "--input", kDemoScript, "--screenshot", "2:" + first, "--screenshot",
                 "2:" + again, "--screenshot", "9:" + (folder.Path() / "late.png").string(), "--screenshot",
                 "3:" + (folder.Path() / "no-such-folder" / "x.png").string()});
    EXPECT_EQ(run.exitCode, 1) << "a picture asked for and not written fails the run";
    EXPECT_THAT(run.err, HasSubstr("--screenshot 9:"));
    EXPECT_THAT(run.err, HasSubstr("late.png: the run ended after frame 3"));
    EXPECT_THAT(run.err, HasSubstr("no-such-folder/x.png"));
    for (const std::string& file : {first, again}) {
        const Engine::Result<Engine::FrameImage> picture = Engine::ReadPng(file);
        ASSERT_TRUE(picture.Ok()) << picture.Error();
        EXPECT_EQ(picture.Value().width, 1280);
        EXPECT_EQ(picture.Value().height, 720);
    }
}

// Without a script the player drives the run: the Screen is the window's, its keys and clicks are the
// input (a click also a touch), and closing the window quits.
TEST(WindowRunTest, LivePlayTakesTheScreenAndTheInputFromTheWindowAndClosingItQuits) {
    RunFolder folder;
    // Stays empty if the callback never sees frame 1, which the has_value check below tells apart
    // from a wrong size.
    std::optional<Engine::Screen> screen;
    bool keyHeld = false;
    bool touched = false;
    const Testing::WindowedRun run =
        RunProject(folder, {"--frames", "100"}, [&](Engine::World& world, int64_t frame) {
            const Engine::Input& input = Engine::Input::Of(world);
            if (frame == 1) {
                screen = Engine::ScreenOf(world);
                SDL_Event press{};
                press.type = SDL_KEYDOWN;
                press.key.keysym.scancode = SDL_SCANCODE_W;
                // Events pushed in frame 1 are looked for in frame 2. No key-up follows, so W
                // still counts as held then.
                SDL_PushEvent(&press);
                SDL_Event click{};
                click.type = SDL_MOUSEBUTTONDOWN;
                click.button.button = SDL_BUTTON_LEFT;
                click.button.x = 100;
                click.button.y = 100;
                SDL_PushEvent(&click);
            } else if (frame == 2) {
                keyHeld = input.GetKey(Engine::KeyCode::W);
                // The count is tested first, so GetTouch(0) is not asked for when there is no
                // touch.
                touched = input.touchCount() == 1 && input.GetTouch(0).fromMouse;
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                // Pushed during frame 2, the quit lets frame 3 finish, so the run ends after 3
                // frames and not after the 100 allowed.
                SDL_PushEvent(&quit);
            }
        });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->width, 1280);
    EXPECT_EQ(screen->height, 720);
    EXPECT_TRUE(keyHeld) << "the window's keys reach the input";
    EXPECT_TRUE(touched) << "and its clicks the touches";
    EXPECT_THAT(run.out, HasSubstr("zundrel: 3 frames")) << "the frame after the close is the last";
}

// A resized window resizes the Screen and the frames drawn in live play.
TEST(WindowRunTest, LivePlayFollowsTheWindowsSize) {
    RunFolder folder;
    const std::string picture = (folder.Path() / "resized.png").string();
    std::optional<Engine::Screen> screen;
    const Testing::WindowedRun run =
        RunProject(folder, {"--frames", "30", "--screenshot", "30:" + picture},
                   [&](Engine::World& world, int64_t frame) {
                       if (frame == 1) {
                           // The callback is handed no window, so it takes the one whose OpenGL
                           // context is current on this thread. Resizing in frame 1 leaves 29
                           // frames for the new size to arrive.
                           SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 480);
                       } else if (frame == 30) {
                           // Read in the frame that is also the screenshot's, so the Screen and
                           // the picture can be held to the same size.
                           screen = Engine::ScreenOf(world);
                       }
                   });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->width, 640);
    EXPECT_EQ(screen->height, 480);
    const Engine::Result<Engine::FrameImage> drawn = Engine::ReadPng(picture);
    ASSERT_TRUE(drawn.Ok()) << drawn.Error();
    EXPECT_EQ(drawn.Value().width, 640);
    EXPECT_EQ(drawn.Value().height, 480);
}

TEST(WindowRunTest, WithoutADisplayTheRunSaysSoAndStops) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "the video driver is chosen once a process: this case needs one of its own";
    }
    RunFolder folder;
    const char* display = std::getenv("DISPLAY");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string kept = display != nullptr ? display : "";
    setenv("DISPLAY", ":65000", 1);
    // Naming the driver keeps SDL from falling back to another one that would start without this
    // display.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const Testing::WindowedRun run = RunProject(folder, {"--frames", "3"});
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", kept.c_str(), 1);
    // A run that cannot start gives 2, apart from the 1 of a run that misses a picture.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("window: cannot start the video"));
    EXPECT_THAT(run.err, HasSubstr("--headless runs without a window"));
    EXPECT_TRUE(run.trace.empty()) << "nothing ran";
}

}  // namespace
}  // namespace Zundrel::App
