#include "game/flow/launcher/GameLauncher.h"
#include "tests/services/FakeAdsService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"

namespace Zundrel::Game {
namespace {

using Lines = std::vector<std::string>;

// What the launcher asked of the services and the game, in order, with the real time it happened at.
struct Calls {
    // Must be set before the first Note, which reads the clock through it.
    const Engine::World* world = nullptr;
    Lines lines;
    void Note(const std::string& what) {
        // Adding 0.5 before the cast rounds to the nearest millisecond, so a clock at 2.4999999 s
        // still reads 2500 and not 2499.
        lines.push_back(what + "@" +
                        std::to_string(static_cast<int>(world->clock.realtimeSinceStartup * 1000 + 0.5)));
    }
};

class FakeAnalytics final : public Services::IAnalyticsService {
public:
    explicit FakeAnalytics(Calls& calls) : calls_(calls) {}
    void Initialize() override { calls_.Note("Analytics.Initialize"); }
    void CustomEvent(const std::string& eventName, const Services::AnalyticsData&) override {
        calls_.Note(eventName);
    }
    void SimpleEvent(const std::string& eventName) override { calls_.Note(eventName); }

private:
    Calls& calls_;
};

using FakeTokens = Utils::Testing::FakeCancellationTokenProvider;

// A splash scripted in real seconds after Play: when it starts showing and when it is over (< 0: never).
class FakeSplash final : public Environment::SplashScreen {
public:
    double startAfter = 0.0;
    double finishAfter = -1.0;

    void Play() override {
        playedAt_ = world().clock.realtimeSinceStartup;
        playing_ = true;
    }
    // The start is checked before the end, so a splash with both due in one frame reports them in
    // that order. Clearing playing_ before the finish event makes it fire once only.
    void Update() override {
        if (!playing_) {
            return;
        }
        const double elapsed = world().clock.realtimeSinceStartup - playedAt_;
        if (!started_ && startAfter >= 0.0 && elapsed >= startAfter) {
            started_ = true;
            OnSplashStarted.Invoke();
        }
        if (finishAfter >= 0.0 && elapsed >= finishAfter) {
            playing_ = false;
            OnSplashFinished.Invoke();
        }
    }

private:
    double playedAt_ = 0.0;
    bool playing_ = false;
    bool started_ = false;
};

// The game loop stand-in: notes the hand-over and ends when the test says so.
class FakeGame final : public ZundrelGame {
public:
    Calls* calls = nullptr;
    // Left unset, it keeps the game's task pending, so the launcher stays in its hand-over until
    // the test completes it.
    Engine::TaskCompletionSource<bool> end;
    Engine::CancellationToken received;

    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override {
        received = token;
        calls->Note("PlayGameSequence");
        return end.GetTask();
    }
};

class GameLauncherTest : public ::testing::Test {
protected:
    GameLauncherTest() {
        // All the wiring happens here, before any frame has run, because the launcher uses these
        // fields in its first frame. Tests that want a field missing can still clear it before
        // calling Frames.
        calls.world = &world;
        launcher.ctProvider = &tokens;
        launcher.analyticsService = &analytics;
        ads.rewardedReady = ads.interstitialReady = false;
        ads.onInitialize = [this] { calls.Note("Ads.Initialize"); };
        launcher.adsService = &ads;
        launcher.splashScreen = &splash;
        launcher.gameToLaunch = &game;
        game.calls = &calls;
    }
    // Frames of 0.5 s of real time, however the game's time is scaled.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.5f, 0.5);
        }
    }

    // The services outlive the world, as the project container outlives every scene.
    Engine::CaptureSink log;
    Calls calls;
    FakeAnalytics analytics{calls};
    Services::Testing::FakeAdsService ads;
    FakeTokens tokens;
    Engine::World world;
    // The loop advances the world, and the phases connect the scheduler to that loop, so the
    // launcher's timed waits move on only when a test steps frames.
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Scene& scene = world.CreateScene("Launcher", 0);
    FakeSplash& splash = world.CreateObject("Splash", nullptr, &scene).AddComponent<FakeSplash>();
    FakeGame& game = world.CreateObject("Game", nullptr, &scene).AddComponent<FakeGame>();
    GameLauncher& launcher = world.CreateObject("Launcher", nullptr, &scene).AddComponent<GameLauncher>();
};

TEST_F(GameLauncherTest, ASplashOfTwoSecondsEndsTheRaceThenTheAdvertsStartAndTheGameTakesOver) {
    splash.startAfter = 0.5;
    splash.finishAfter = 2.0;
    // Ten frames reach 5.0 s, short of the 5.5 s at which the limit would fall, so only the splash
    // can have ended the wait. Play at 0.5 s plus 2.0 s gives the 2500 stamps.
    Frames(10);
    // Start runs in the first frame (0.5 s of real time); the splash plays from there.
    EXPECT_EQ(calls.lines,
              (Lines{"Analytics.Initialize@500", "StartSession@500", "GameStart_SplashScreenStart@1000",
                     "GameStart_SplashScreenEnd@2500", "Ads.Initialize@2500", "PlayGameSequence@2500"}));
    EXPECT_EQ(game.received, tokens.source.Token()) << "the game runs under the app-wide token";
    EXPECT_EQ(tokens.cancels, 0);
}

TEST_F(GameLauncherTest, ASplashThatNeverPreparesIsCutOffAfterFiveSecondsOfRealTimeEvenDuringAPause) {
    splash.startAfter = -1.0;
    world.clock.timeScale = 0.0f;
    // The wait begins at 0.5 s, so after ten frames only 4.5 s of it have passed and nothing more
    // may have happened. The eleventh frame reaches 5.5 s, exactly five seconds in. With timeScale
    // at 0, a limit counted in game time would never run out.
    Frames(10);
    EXPECT_EQ(calls.lines, (Lines{"Analytics.Initialize@500", "StartSession@500"}));
    Frames(1);
    EXPECT_EQ(calls.lines, (Lines{"Analytics.Initialize@500", "StartSession@500", "Ads.Initialize@5500",
                                  "PlayGameSequence@5500"}));
}

TEST_F(GameLauncherTest, ASplashLongerThanTheLimitSendsNoEndEventWhenItFinallyEnds) {
    splash.startAfter = 0.5;
    splash.finishAfter = 7.0;
    // Played at 0.5 s, the splash ends at 7.5 s, well inside the 10 s these frames cover. The end
    // event is therefore missing because the launcher has stopped listening, not because the
    // splash is still running.
    Frames(20);
    EXPECT_EQ(calls.lines,
              (Lines{"Analytics.Initialize@500", "StartSession@500", "GameStart_SplashScreenStart@1000",
                     "Ads.Initialize@5500", "PlayGameSequence@5500"}));
    EXPECT_EQ(splash.OnSplashFinished.Count(), 0u);
}

TEST_F(GameLauncherTest, ACancelledAppTokenEndsTheSplashWaitAndTheLaunchGoesOn) {
    splash.startAfter = -1.0;
    Frames(1);
    // Cancelling between two frames shows up in the next one, at 1000 ms. The token ends only the
    // wait here: the adverts and the game are still started.
    tokens.source.Cancel();
    Frames(1);
    EXPECT_EQ(calls.lines, (Lines{"Analytics.Initialize@500", "StartSession@500", "Ads.Initialize@1000",
                                  "PlayGameSequence@1000"}));
}

TEST_F(GameLauncherTest, TheAppTokenIsCancelledWhenTheGameReturns) {
    // A length of zero ends the splash in the frame it is played in, which is why the hand-over is
    // stamped 500.
    splash.finishAfter = 0.0;
    Frames(2);
    ASSERT_EQ(calls.lines.back(), "PlayGameSequence@500");
    EXPECT_EQ(tokens.cancels, 0);
    // No frame is stepped after this, so the cancellation has to follow directly from the task
    // completing.
    game.end.TrySetResult(true);
    EXPECT_EQ(tokens.cancels, 1);
}

TEST_F(GameLauncherTest, AFaultingGameIsLoggedWithItsExceptionAndTheAppTokenCancelled) {
    splash.finishAfter = 0.0;
    Frames(2);
    game.end.TrySetException(std::make_exception_ptr(std::runtime_error("menu scene missing")));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "menu scene missing"));
    // The message must also name the game's scene object, so that the log tells which object
    // failed.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Game'"));
    EXPECT_EQ(tokens.cancels, 1);
}

TEST_F(GameLauncherTest, TheLauncherKeepsItselfAcrossSceneLoads) {
    Frames(1);
    // The fixture created the launcher in the "Launcher" scene; one frame is enough for it to have
    // moved to the persistent one.
    EXPECT_EQ(&launcher.gameObject().scene(), &world.persistentScene());
}

TEST_F(GameLauncherTest, MissingReferencesAreReportedByFieldAndTheLaunchGoesOnWithoutThem) {
    launcher.splashScreen = nullptr;
    launcher.gameToLaunch = nullptr;
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'splashScreen'"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'gameToLaunch'"));
    // Without a splash there is nothing to wait for, so the adverts start in the first frame.
    // Without a game the launch is over at once, and the token is cancelled just as after a
    // finished game.
    EXPECT_EQ(calls.lines, (Lines{"Analytics.Initialize@500", "StartSession@500", "Ads.Initialize@500"}));
    EXPECT_EQ(tokens.cancels, 1);
}

}  // namespace
}  // namespace Zundrel::Game
