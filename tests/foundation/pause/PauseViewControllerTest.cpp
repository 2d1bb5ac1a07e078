/*
 * Tests two pause controllers through the same interface: one that also drives sound, music and a
 * pause screen, and a plain one that only stops the clock. The fixture binds fakes in a container,
 * resolves the controller and steps a frame loop by hand. Both audio fakes write into one list, so
 * the order of calls across them can be compared. A pause with the menu returns a task that ends
 * only after a button event and the frames in which the screen hides. Its result is true for
 * continue and false for exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PauseFakes.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pause/PauseController.h"
#include "foundation/pause/PauseViewController.h"

namespace Zundrel::Testing {
namespace {

// The bound controller, made by the container as the game makes it, with a pause screen registered.
class PauseViewControllerTest : public ::testing::Test {
protected:
    // Four frames make 0.2 seconds, which is enough for the screen to fade fully in or out; the
    // tests rely on that when they call Frames(4).
    static constexpr float kFrame = 0.05f;

    PauseViewControllerTest() {
        tweens.Install(world, loop);
        // The bindings must stand before Resolve, which makes the controller from them. Binding
        // instances hands it the very fakes that write to the call list.
        container.Bind<Game::Audio::IAudioProvider>().FromInstance(&audio);
        container.Bind<Game::Audio::IMusicController>().FromInstance(&music);
        container.Bind<Views::ICanvasRoot>().FromInstance(&canvasRoot);
        container.Bind<Game::IPauseController>().To<Game::PauseViewController>().AsSingle();
        controller = container.Resolve<Game::IPauseController>();
        controller->OnPauseGame().Add([this] { ++pauses; });
        controller->OnContinueGame().Add([this] { ++continues; });

        Engine::SceneObject& object = world.CreateObject("PauseScreen");
        object.AddComponent<Engine::RectTransform>();
        // The view fades through the alpha of this group, so it is on the object before the view
        // is added.
        object.AddComponent<Engine::CanvasGroup>();
        screen = &object.AddComponent<FakePauseView>();
        screen->Use(*controller);
        canvasRoot.views.push_back(screen);
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame);
        }
    }
    float TimeScale() const { return world.clock.timeScale; }

    // The order of these members matters: the loop, scheduler and container are built from the
    // world or its clock, and both fakes keep a reference to the call list, so world and calls
    // must come before their users.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Calls calls;
    FakeAudioProvider audio{calls};
    FakeMusicController music{calls};
    FakeCanvasRoot canvasRoot;
    Engine::Container container{world};
    Game::IPauseController* controller = nullptr;
    FakePauseView* screen = nullptr;
    int pauses = 0;
    int continues = 0;
};

TEST_F(PauseViewControllerTest, ContinueAndExitEndThePauseDifferently) {
    struct Case {
        const char* press;
        bool result;
        int continues;
        Calls afterPress;  // what the choice and the resume do
    };
    // Continuing undoes the three calls made when pausing: sounds resume, the music returns from
    // volume 0.3 to 1 over a time of 2, and the filter is lifted. Exiting makes no audio calls.
    const Case cases[] = {
        {"continue", true, 1, {"UnPauseSound", "Fade 1 2", "UnFilter 0.01"}},
        {"exit", false, 0, {}},
    };
    // Both cases use the same controller and screen, so the second also shows that the first pause
    // left nothing behind.
    for (const Case& c : cases) {
        calls.clear();
        pauses = continues = 0;
        Engine::CaptureSink log;
        // The call runs up to its first wait before it returns, so the clock, event and audio
        // calls can be checked without stepping a frame.
        Engine::Task<bool> pause = controller->PauseGame(true, {});
        EXPECT_TRUE(controller->IsPaused());
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
        EXPECT_EQ(pauses, 1);
        EXPECT_TRUE(log.Contains("Pausegame"));
        EXPECT_EQ(calls, (Calls{"Fade 0.3 2", "Filter 0.01", "PauseSound"})) << c.press;
        EXPECT_TRUE(screen->Visible());
        Frames(4);
        EXPECT_FLOAT_EQ(screen->CanvasGroup()->alpha, 1.0f)
            << "the screen fades in although the game stands still";
        EXPECT_FALSE(pause.IsCompleted());
        // Drops the calls made by pausing, so that afterPress is compared only with what the
        // choice causes.
        calls.clear();
        (c.result ? screen->OnContinueGameActionBegin() : screen->OnExitGameActionBegin()).Invoke();
        // Visible turns false at the press itself, while the task needs the frames of the fade-out
        // to finish.
        EXPECT_FALSE(screen->Visible());
        EXPECT_FALSE(pause.IsCompleted()) << "the pause ends once its screen has hidden";
        Frames(4);
        ASSERT_TRUE(pause.IsCompletedSuccessfully()) << c.press;
        EXPECT_EQ(pause.Result(), c.result);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        EXPECT_FALSE(controller->IsPaused());
        EXPECT_EQ(continues, c.continues);
        EXPECT_EQ(calls, c.afterPress) << c.press << ": on exit the sound effects stay paused, the music low";
        EXPECT_FALSE(screen->gameObject().activeSelf());
        // The controller takes its handlers off the screen again; if they stayed, they would pile
        // up with each pause.
        EXPECT_EQ(screen->OnContinueGameActionBegin().Count(), 0u);
        EXPECT_EQ(screen->OnExitGameActionBegin().Count(), 0u);
    }
}

TEST_F(PauseViewControllerTest, APauseDuringAPauseEndsAtOnceAndChangesNothing) {
    Engine::Task<bool> first = controller->PauseGame(true, {});
    Frames(4);
    calls.clear();
    Engine::Task<bool> second = controller->PauseGame(true, {});
    ASSERT_TRUE(second.IsCompleted());
    // The refused pause also reports true, so its caller cannot tell it from one that the player
    // continued.
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(first.IsCompleted()) << "the first still waits for the player";
    // Shows that the second call did not take the button handlers away from the first.
    screen->OnContinueGameActionBegin().Invoke();
    Frames(4);
    EXPECT_TRUE(first.Result());
}

TEST_F(PauseViewControllerTest, OnlyTheFirstChoiceCounts) {
    Engine::Task<bool> pause = controller->PauseGame(true, {});
    Frames(4);
    calls.clear();
    // Both events are raised before any frame is stepped, so the late one arrives while the screen
    // is still hiding. The result is already fixed at false.
    screen->OnExitGameActionBegin().Invoke();
    screen->OnContinueGameActionBegin().Invoke();
    Frames(4);
    EXPECT_FALSE(pause.Result());
    EXPECT_TRUE(calls.empty()) << "the late continue neither resumes the sounds nor the music";
    EXPECT_EQ(continues, 0);
}

TEST_F(PauseViewControllerTest, WithoutTheMenuOnlyTimeStopsUntilTheCallerResumes) {
    Engine::Task<bool> pause = controller->PauseGame(false, {});
    // Here a completed task does not mean that the pause is over: time stays at 0 through ten more
    // frames, until UnpauseGame is called.
    ASSERT_TRUE(pause.IsCompleted());
    EXPECT_TRUE(pause.Result());
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(screen->Visible());
    Frames(10);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    // With false only the clock is restored: no audio call, no OnContinueGame.
    controller->UnpauseGame(false);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(calls.empty()) << "without continuing the music is left as it is";
    EXPECT_EQ(continues, 0);

    controller->PauseGame(false, {}).Forget();
    controller->UnpauseGame(true);
    // UnPauseSound is absent, unlike after the continue button: a pause without the menu never
    // paused the sounds.
    EXPECT_EQ(calls, (Calls{"Fade 1 2", "UnFilter 0.01"}));
    EXPECT_EQ(continues, 1);
}

TEST_F(PauseViewControllerTest, ResumingAGameThatRunsDoesNothing) {
    controller->UnpauseGame(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(continues, 0);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(PauseViewControllerTest, WithoutAPauseScreenTheGameGoesOn) {
    // Only the registration goes; the screen object stays in the world, but the controller can no
    // longer find it through the canvas root.
    canvasRoot.views.clear();
    Engine::CaptureSink log;
    Engine::Task<bool> pause = controller->PauseGame(true, {});
    ASSERT_TRUE(pause.IsCompleted());
    EXPECT_TRUE(pause.Result());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(controller->IsPaused());
    // The sounds and music are already turned down when the screen turns out to be missing, so the
    // controller undoes those steps in the same order as after continue.
    EXPECT_EQ(calls, (Calls{"Fade 0.3 2", "Filter 0.01", "PauseSound", "UnPauseSound", "Fade 1 2",
                            "UnFilter 0.01"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no registered view implements IPauseUIView"));
}

TEST(PauseControllerTest, ThePlainControllerOnlyStopsTime) {
    Engine::World world;
    Engine::Container container(world);
    container.Bind<Game::IPauseController>().To<Game::PauseController>().AsSingle();
    Game::IPauseController& controller = *container.Resolve<Game::IPauseController>();
    int pauses = 0;
    int continues = 0;
    controller.OnPauseGame().Add([&pauses] { ++pauses; });
    controller.OnContinueGame().Add([&continues] { ++continues; });
    // The menu flag makes no difference here. Each round calls PauseGame twice but raises
    // OnPauseGame once, so two rounds give 2, not 4.
    for (bool showMenu : {true, false}) {
        Engine::Task<bool> pause = controller.PauseGame(showMenu, {});
        ASSERT_TRUE(pause.IsCompleted());
        EXPECT_TRUE(pause.Result());
        EXPECT_FLOAT_EQ(world.clock.timeScale, 0.0f);
        EXPECT_TRUE(controller.PauseGame(showMenu, {}).Result()) << "a pause during a pause";
        controller.UnpauseGame(true);
        EXPECT_FLOAT_EQ(world.clock.timeScale, 1.0f);
        EXPECT_FALSE(controller.IsPaused());
    }
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(continues, 0) << "it never raises OnContinueGame";
}

}  // namespace
}  // namespace Zundrel::Testing
