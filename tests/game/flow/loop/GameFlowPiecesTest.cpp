/*
 * Checks four small parts around the game loop, each in a world of its own: the choice of the
 * game-over cutscene, the game selector, the fog reaction and the new-life reaction. Each test
 * adds the part as a component, hands it fakes or a real progress service, and raises the events
 * itself. Results are read from the journal, from counters or from the number of handlers left on
 * an event, which shows whether a destroyed component has let go of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/flow/loop/CutScenesProvider.h"
#include "game/flow/loop/GameFlowReactions.h"
#include "game/flow/loop/GameRestarter.h"
#include "game/flow/loop/GameSelector.h"
#include "game/flow/progress/BasicGameProgressService.h"
#include "tests/game/flow/loop/LoopFakes.h"

namespace Zundrel::Game {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;

class GameFlowPiecesTest : public ::testing::Test {
protected:
    Engine::CaptureSink log;
    Journal journal;
    FakeCutsceneManager cutscenes{journal};
    CheckableEvents::CheckableTypedEventsProvider<std::string> stringEvents;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    // Created by its initializer, so it must stay below `world`, from which it takes its object.
    GameRestarter& restarter = world.CreateObject("Restarter").AddComponent<GameRestarter>();
};

TEST_F(GameFlowPiecesTest, TheGameOverCutsceneIsTheLastAnnouncedInThisGameOrTheDefault) {
    auto& provider = world.CreateObject("CutScenes").AddComponent<Vorn::Code::Providers::CutScenesProvider>();
    provider.checkableEventName = "GameOverCutscene";
    provider.defaultCutSceneName = "Caught";
    provider.cutsceneManager = &cutscenes;
    provider.checkableEventsProvider = &stringEvents;
    provider.gameRestarter = &restarter;
    loop.Step(0.05f);

    restarter.StartGame();
    // Nothing has been announced yet, so the default "Caught" plays.
    provider.GetSelectedCutscene(5.0f, true, false, {}).Forget();
    auto announce = stringEvents.GetCheckableEvent("GameOverCutscene");
    // Starts a new game before the two announcements, so both belong to it and the later one,
    // "Burnt", wins over "Drowned". The next StartGame drops them and the default is back.
    restarter.StartGame();
    announce->Achieve("Drowned");
    announce->Achieve("Burnt");
    provider.GetSelectedCutscene(5.0f, true, false, {}).Forget();
    restarter.StartGame();
    provider.GetSelectedCutscene(5.0f, true, false, {}).Forget();

    EXPECT_EQ(journal.lines, (Lines{"Cutscene.Play(Caught,5,keep,-)", "Cutscene.Play(Burnt,5,keep,-)",
                                    "Cutscene.Play(Caught,5,keep,-)"}));
}

// Answers false on purpose for the selector test: the selector still answers true, which shows
// that it does not pass the game's result on.
class FakeGame final : public ZundrelGame {
public:
    int runs = 0;
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken) override {
        ++runs;
        return Engine::FromResult(false);
    }
};

TEST_F(GameFlowPiecesTest, TheGameSelectorRunsItsFirstGameAndRefusesAnEmptyList) {
    auto& selector = world.CreateObject("Selector").AddComponent<GameSelector>();
    // The result is read without stepping the loop, so the selector must finish within the call
    // when its list is empty.
    Engine::Task<bool> empty = selector.PlayGameSequence({});
    EXPECT_FALSE(empty.Result());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Selection Out Of Range Of Games"));

    auto& first = world.CreateObject("First").AddComponent<FakeGame>();
    auto& second = world.CreateObject("Second").AddComponent<FakeGame>();
    selector.games = {&first, &second};
    EXPECT_TRUE(selector.PlayGameSequence({}).Result()) << "true whatever the game returned";
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 0);
}

// A game loop stand-in that only raises the return to the menu.
class FakeMainGame final : public Engine::Component, public IMainGame {
public:
    Engine::Event<> back;
    int CurrentGameLoops() const override { return 0; }
    // The other events share one object that nothing here raises. `back` stands apart, so its
    // handler count tells only of the return to the menu.
    Engine::Event<>& OnStartSession() override { return other_; }
    Engine::Event<>& OnClickStartGame() override { return other_; }
    Engine::Event<>& OnMainGameStart() override { return other_; }
    Engine::Event<>& OnMainGameEnd() override { return other_; }
    Engine::Event<>& OnGameOver() override { return other_; }
    Engine::Event<>& OnGameBackToMenu() override { return back; }
    Engine::Event<>& OnMainGamePlayerDeath() override { return other_; }
    Engine::Event<>& OnMainGameCompleted() override { return other_; }
    Engine::Event<>& OnMainGameTotalCompleted() override { return other_; }

private:
    Engine::Event<> other_;
};

TEST_F(GameFlowPiecesTest, TheFogReactionWorksOnlyOnTheGameLoopsObjectAndOnlyWhileItLives) {
    Engine::SceneObject& loopObject = world.CreateObject("Loop");
    auto& mainGame = loopObject.AddComponent<FakeMainGame>();
    auto& onLoop = loopObject.AddComponent<SetFogOnGameBackToMenu>();
    onLoop.fog = false;
    world.CreateObject("Elsewhere").AddComponent<SetFogOnGameBackToMenu>().fog = false;
    loop.Step(0.05f);
    EXPECT_EQ(mainGame.back.Count(), 1u) << "the reaction elsewhere found no game loop";

    // Fog is switched on first; otherwise the check after the event could pass without the
    // reaction having done anything.
    world.settings.fog = true;
    mainGame.back.Invoke();
    EXPECT_FALSE(world.settings.fog);

    world.Destroy(onLoop);
    loop.Step(0.05f);
    EXPECT_EQ(mainGame.back.Count(), 0u);
}

class CountNewLives final : public OnNewLifeStarts {
public:
    int lives = 0;

protected:
    void DoOnNewLifeStarts() override { ++lives; }
};

TEST_F(GameFlowPiecesTest, ANewLifeReactionRunsAtEveryDayUntilDestroyed) {
    Zundrel::Data::Progression::BasicGameProgressService progress;
    auto& reaction = world.CreateObject("Voice").AddComponent<CountNewLives>();
    reaction.gameProgressService = &progress;
    loop.Step(0.05f);
    progress.InitializeGame({});
    progress.OnStartNewDay();
    progress.OnStartNewDay();
    // Two days give two lives, so InitializeGame by itself does not count as one.
    EXPECT_EQ(reaction.lives, 2);
    // `progress` is a local and dies before the fixture's world. Destroying the reaction here lets
    // it unsubscribe while the service still exists, and leaves a handler count that can be
    // checked.
    world.Destroy(reaction);
    loop.Step(0.05f);
    EXPECT_EQ(progress.OnNewLifeStarts().Count(), 0u);
    EXPECT_THROW(progress.CurrentGame(), std::logic_error);
}

}  // namespace
}  // namespace Zundrel::Game
