/*
 * Runs whole games of the loop, from the menu through days, deaths and endings back to the menu,
 * and checks the order and the timing of what happens. The fixture wires the game by hand to fakes
 * that write to one shared journal, and the handlers it adds to the game's and the restarter's
 * events write there too, so calls and events can be compared as one list. A test sets difficulty,
 * answers and scene flags first, calls Start, and then steps frames until the journal shows the
 * point it waits for. Waiting on journal counts rather than fixed frame numbers keeps most tests
 * independent of the length of fades and cutscenes.
 */
#include "game/flow/loop/VornGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/VornExtraExtraSettings.h"
#include "foundation/time/TimeAdapter.h"
#include "game/flow/loop/GameLoopTracer.h"
#include "game/flow/loop/GameRestarter.h"
#include "game/flow/loop/VornGameServices.h"
#include "game/flow/loop/standins/LoopStandIns.h"
#include "game/flow/progress/BasicGameProgressService.h"
#include "game/flow/progress/RouteManager.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/flow/loop/LoopFakes.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
namespace Events = CheckableEvents;

// The game loop over stand-ins of its neighbours. The run is driven frame by frame; the journal shows
// what the loop asked of them and when.
class VornGameTest : public ::testing::Test {
protected:
    VornGameTest() {
        journal.world = &world;
        world.Set<Engine::PreferenceStore>(&store);
        extraSettings.Inject(&settings);
        // Easy gives three lives and the introduction is skipped unless a test says otherwise, so
        // tests that need a quick game over switch to Hard, which gives one.
        settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Easy);
        settings.SetSkipIntro(true);
        // The game scene's objects are built when the loader calls this hook. Until then starter,
        // enemy and tutorial are null, so a test must reach a day before it uses them.
        loader.fillGameScene = [this](Engine::Scene& scene) { FillGameScene(scene); };

        // Objects made through this helper go into the persistent scene, because the fixture keeps
        // using its pointers to them while the loop changes between the menu and game scenes.
        Engine::Scene& keep = world.persistentScene();
        auto make = [&](const char* name) -> Engine::SceneObject& {
            return world.CreateObject(name, nullptr, &keep);
        };
        timeAdapter = &make("Time").AddComponent<Utils::TimeAdapter>();
        restarter = &make("Restarter").AddComponent<GameRestarter>();
        player = &make("Player").AddComponent<FakePlayer>();
        player->journal = &journal;
        transition = &make("Transition").AddComponent<FakeTransitionView>();
        transition->journal = &journal;
        transition->label = "Transition";
        menu = &make("Menu").AddComponent<FakeMainMenu>();
        menu->journal = &journal;
        menu->label = "Menu";
        gameOverView = &make("GameOver").AddComponent<FakeGameOverView>();
        gameOverView->journal = &journal;
        gameOverView->label = "GameOverView";
        completeView = &make("Complete").AddComponent<FakeCompleteView>();
        completeView->journal = &journal;
        completeView->label = "CompleteView";
        popup = &make("Popup").AddComponent<FakeExtraLifePopup>();
        popup->journal = &journal;
        popup->label = "Popup";
        // The loop picks its screens from this list. Tests leave one out to see how the loop copes
        // with its absence, and they must do so before the screen is asked for.
        canvas.views = {gameOverView, completeView, popup};

        Engine::SceneObject& routes = make("Routes");
        routeAsset = std::make_shared<Vorn::Game::Configuration::RouteConfiguration>();
        // The route's index appears in the strings the tests expect, such as route_title_0 and
        // MaxDifficultyAchieved_0.
        routeAsset->routeIndex = 0;
        RouteController& controller = make("Route0").AddComponent<RouteController>();
        controller.routeConfiguration = routeAsset;
        controller.saveLoadService = &saveLoad;
        routeManager = &routes.AddComponent<RouteManager>();
        routeManager->routeControllerArray = {&controller};

        Engine::SceneObject& intro = make("IntroCutscene");
        introCutscene = std::make_unique<FakeCutscene>(intro, "Introduction");
        cutscenes.cutscenes = {introCutscene.get()};
        // Starts inactive, so that the introduction test can tell that the loop itself switched
        // the object on.
        intro.SetActive(false);

        cutScenesProvider = &make("CutScenes").AddComponent<Vorn::Code::Providers::CutScenesProvider>();
        cutScenesProvider->checkableEventName = "GameOverCutscene";
        cutScenesProvider->defaultCutSceneName = "GameOverDefault";
        cutScenesProvider->cutsceneManager = &cutscenes;
        // This provider listens to string events that are separate from the ones Achieve() sets.
        // No test raises GameOverCutscene, which is why the game over plays GameOverDefault.
        cutScenesProvider->checkableEventsProvider = &stringEvents;
        cutScenesProvider->gameRestarter = restarter;

        spawn = &make("Spawn");
        make("RouteTitle").AddComponent<FakeRouteTitle>();
        Engine::SceneObject& gameObject = make("Game");
        // The input must sit on the same object as the game, since that is where the loop looks
        // for its input controller.
        input = &gameObject.AddComponent<FakePlayerInput>();
        input->journal = &journal;
        game = &gameObject.AddComponent<VornGame>();
        game->playerSpawnTransform = spawn;
        game->cutScenesProvider = cutScenesProvider;
        game->routeMessageSelector = world.FindObjectByName("RouteTitle");
        game->player = player;
        game->canvasRoot = &canvas;
        game->saveLoadService = &saveLoad;
        game->mainMenu = menu;
        game->audioProvider = &audio;
        game->musicController = &music;
        game->sceneLoaderService = &loader;
        game->transitionView = transition;
        // One fake stands behind several of the interfaces below, so their calls land in the same
        // journal.
        game->itemsFacade = &neighbours;
        game->playerChaseDetector = &neighbours;
        game->zonesDataProvider = &neighbours;
        game->localizationService = &localization;
        game->noiseManager = &neighbours;
        game->checkableEventsProvider = &events;
        game->assetEventsProvider = &assetEvents;
        game->settings = &settings;
        game->extraSettings = &extraSettings;
        game->adsService = &ads;
        game->analyticsService = &analytics;
        game->gameRestarter = restarter;
        game->teleportZonesController = &neighbours;
        game->gameProgressService = &progress;
        game->cutsceneManager = &cutscenes;
        game->gameInputControllerManager = &inputManager;
        game->ctProvider = &tokens;
        game->routeManager = routeManager;
        game->timeAdapter = timeAdapter;
        game->itemsInteractorPreview = &neighbours;

        // The prefixes keep the two sources of events apart: Restarter. for the restarter's events
        // and Main. for the game's own. Tests filter by them, and the order between the two is
        // part of what they check.
        restarter->OnStartGame().Add([this] { journal.Note("Restarter.StartGame"); });
        restarter->OnStartLevel().Add([this] { journal.Note("Restarter.StartLevel"); });
        restarter->OnEndGame().Add([this] { journal.Note("Restarter.EndGame"); });
        game->OnStartSession().Add([this] { journal.Note("Main.StartSession"); });
        game->OnClickStartGame().Add([this] { journal.Note("Main.ClickStartGame"); });
        game->OnMainGameStart().Add([this] { journal.Note("Main.GameStart"); });
        game->OnGameOver().Add([this] { journal.Note("Main.GameOver"); });
        game->OnGameBackToMenu().Add([this] { journal.Note("Main.BackToMenu"); });
        game->OnMainGamePlayerDeath().Add([this] { journal.Note("Main.PlayerDeath"); });
        game->OnMainGameCompleted().Add([this] { journal.Note("Main.Completed"); });
        game->OnMainGameTotalCompleted().Add([this] { journal.Note("Main.TotalCompleted"); });
    }
    // The destructor body runs before the members are destroyed, so the folder's path is still
    // valid here.
    ~VornGameTest() override { std::filesystem::remove_all(folder); }

    // Fills a game scene with one starter and one enemy, plus whatever the with... flags ask for.
    // The flags are read when the scene is filled, so changing them later has no effect on a scene
    // already loaded.
    void FillGameScene(Engine::Scene& scene) {
        Engine::SceneObject& starterObject = world.CreateObject("Enemies", nullptr, &scene);
        starter = &starterObject.AddComponent<EnemiesStarter>();
        starter->player = player;
        enemy = &world.CreateObject("Enemy", nullptr, &scene).AddComponent<FakeEnemy>();
        enemy->journal = &journal;
        starter->enemiesAIsObjects = {&enemy->gameObject()};
        if (withLevelDrivenPuzzles) {
            world.CreateObject("LevelPuzzles", nullptr, &scene)
                .AddComponent<FakeLevelDrivenPuzzles>()
                .journal = &journal;
        }
        if (withPuzzles) {
            auto& puzzles = world.CreateObject("Puzzles", nullptr, &scene).AddComponent<FakeFirstPuzzles>();
            puzzles.journal = &journal;
            puzzles.point = &world.CreateObject("PuzzlePoint", nullptr, &scene);
        }
        // Set on both branches, so that the pointer does not keep a tutorial from an earlier game
        // scene.
        tutorial = withTutorial
                       ? &world.CreateObject("Tutorial", nullptr, &scene).AddComponent<FakeTutorial>()
                       : nullptr;
    }

    // Begins the sequence and keeps its task, so that a test can ask whether it has ended.
    // Settings that the game reads at its start must be in place by the time it gets there.
    void Start() { sequence = game->PlayGameSequence(tokens.GetToken()); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.05f);
        }
    }
    // Runs frames until the predicate holds; fails after a minute of game time.
    template <class P>
    void RunUntil(P done) {
        // The predicate is tested before each step, so a condition that already holds runs no
        // frame. 1200 steps of 0.05 s are the 60 s limit.
        for (int i = 0; i < 1200 && !done(); ++i) {
            loop.Step(0.05f);
        }
        // ASSERT_TRUE leaves only this helper. After a timeout the failure is recorded, but the
        // calling test goes on with its next line.
        ASSERT_TRUE(done()) << "not reached; last lines: " << Tail();
    }
    // Until the nth day (from 1) has given the player the controls.
    void RunToDay(int n) {
        // Counts restarts over the whole journal, not per game. After a game of three days, the
        // first day of the next game is day 4.
        RunUntil([&] { return journal.Count("Player.Restart") >= n; });
    }
    // Begins and ends the kill with no frame between, so the loop meets a finished death on its
    // next step. The enemy belongs to the game scene, so a day must have been reached.
    void Kill() {
        enemy->BeginKill();
        enemy->EndKill();
    }
    void Achieve(const std::string& name) { events.GetCheckableEvent(name)->Achieve(); }
    std::string Tail() const {
        std::string out;
        // Shows at most the last 12 lines. The size is compared first because it is unsigned: with
        // 5 lines, 5 - 12 would wrap round to a huge index instead of giving a start of 0.
        for (size_t i = journal.lines.size() > 12 ? journal.lines.size() - 12 : 0; i < journal.lines.size();
             ++i) {
            out += journal.lines[i] + "; ";
        }
        return out;
    }

    // Services outlive the world, as the project container outlives every scene.
    Engine::CaptureSink log;
    Journal journal;
    // The fixture's address in the name keeps the folders of two fixtures alive in the same
    // process apart.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("vorn_game_test_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    Engine::PreferenceStore store{folder / "prefs.json"};
    FakeSaveLoad saveLoad;
    FakeCanvasRoot canvas;
    FakeAudio audio{journal};
    FakeMusic music{journal};
    FakeNeighbours neighbours{journal};
    FakeLocalization localization;
    FakeAnalytics analytics{journal};
    FakeAds ads{journal};
    FakeCutsceneManager cutscenes{journal};
    FakeInputManager inputManager;
    FakeTokens tokens;
    Events::CheckableEventsProvider events;
    Events::CheckableTypedEventsProvider<const Scriptables::Items::IAssetData*> assetEvents;
    Events::CheckableTypedEventsProvider<std::string> stringEvents;
    Zundrel::Data::Progression::BasicGameProgressService progress;
    std::shared_ptr<Vorn::Game::Configuration::RouteConfiguration> routeAsset;
    std::unique_ptr<FakeCutscene> introCutscene;
    Zundrel::Data::VornSettings settings;
    Vorn::Code::VornExtraExtraSettings extraSettings;
    FakeSceneLoader loader{world, journal};  // keeps a reference only
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};

    Utils::TimeAdapter* timeAdapter = nullptr;
    GameRestarter* restarter = nullptr;
    FakePlayer* player = nullptr;
    FakeTransitionView* transition = nullptr;
    FakeMainMenu* menu = nullptr;
    FakeGameOverView* gameOverView = nullptr;
    FakeCompleteView* completeView = nullptr;
    FakeExtraLifePopup* popup = nullptr;
    RouteManager* routeManager = nullptr;
    Vorn::Code::Providers::CutScenesProvider* cutScenesProvider = nullptr;
    Engine::SceneObject* spawn = nullptr;
    FakePlayerInput* input = nullptr;
    VornGame* game = nullptr;
    EnemiesStarter* starter = nullptr;
    FakeEnemy* enemy = nullptr;
    FakeTutorial* tutorial = nullptr;
    bool withTutorial = false;
    bool withPuzzles = false;
    bool withLevelDrivenPuzzles = false;
    // Declared last and so destroyed first, before the scheduler and the world that the running
    // sequence depends on.
    Engine::Task<bool> sequence;
};

// A closed start request chose no route: the loop shows the menu again and waits for a new request.
TEST_F(VornGameTest, AClosedStartRequestShowsTheMenuAgainAndStartsNoGame) {
    // Two refusals are scripted, and the third request, past the end of the list, is accepted. The
    // click event therefore appears once, after the third request, and the menu scene is not
    // loaded again in between.
    menu->answers = {false, false};
    Start();
    RunUntil([&] { return journal.Count("LoadScene(2)") == 1; });
    EXPECT_EQ(journal.Only({"LoadScene", "Menu.", "Main.ClickStartGame"}),
              (Lines{"LoadScene(1)", "Menu.Show(0.5)", "Menu.StartGame", "Menu.Show(0.5)", "Menu.StartGame",
                     "Menu.Show(0.5)", "Menu.StartGame", "Main.ClickStartGame", "LoadScene(2)"}));
}

TEST_F(VornGameTest, AGameOfThreeLivesEndsInGameOverAndTheNextGameStartsAtTheMenu) {
    Start();
    RunToDay(1);
    EXPECT_EQ(settings.CurrentGameLifes(), 3);
    EXPECT_TRUE(events.GetCheckableEvent("PlayerStart")->Achieved());
    EXPECT_TRUE(player->canMove && player->canLook);
    // With three lives, the first two deaths leave 2 and 1 and lead to another day. The third
    // leaves none, so it brings the extra life offer, which is refused here, and then the game
    // over.
    Kill();
    RunToDay(2);
    EXPECT_EQ(settings.CurrentGameLifes(), 2);
    Kill();
    RunToDay(3);
    Kill();
    // Scene 1 is the menu and scene 2 the game. The first load of scene 1 opens the run, so the
    // second one marks the return after the game over.
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });

    EXPECT_EQ(journal.Only({"Restarter.", "Main.", "LoadScene", "Menu.", "Transition.ShowTitle", "Cutscene.",
                            "Popup", "GameOverView"}),
              (Lines{"Main.StartSession",
                     "LoadScene(1)",
                     "Menu.Show(0.5)",
                     "Menu.StartGame",
                     "Main.ClickStartGame",
                     "LoadScene(2)",
                     "Main.GameStart",
                     "Restarter.StartGame",
                     "Transition.ShowTitle(T(route_title_0)|)",
                     "Restarter.StartLevel",
                     "Main.PlayerDeath",
                     "Transition.ShowTitle(Lives: 2|)",
                     "Main.PlayerDeath",
                     "Transition.ShowTitle(Lives: 1|)",
                     "Main.PlayerDeath",
                     "Popup.ExtraLife(refuse)",
                     "Restarter.EndGame",
                     "Main.GameOver",
                     "Cutscene.Play(GameOverDefault,5,keep,-)",
                     "GameOverView.Show(0.2)",
                     "Cutscene.Stop(GameOverDefault)",
                     "GameOverView.Hide(0.2)",
                     "Cutscene.StopAll",
                     "LoadScene(1)"}));
    EXPECT_EQ(game->CurrentGameLoops(), 1);
    EXPECT_FALSE(events.GetCheckableEvent("PlayerStart")->Achieved()) << "the level's flags are reset";
    EXPECT_EQ(journal.Count("Input.SpawnPlayer(Spawn,up,visible)"), 3)
        << "the game's start and two later days";
    // Days 1 to 3 belonged to the lost game, so day 4 can only come from a new one.
    RunToDay(4);
    EXPECT_TRUE(events.GetCheckableEvent("PlayerStart")->Achieved())
        << "the first day of the game after a game over is a first day";
}

TEST_F(VornGameTest, TheGameOverEndingKeepsItsTimings) {
    // Hard leaves a single life, so one death leads straight to the ending being timed.
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    Start();
    RunToDay(1);
    Kill();
    RunUntil([&] { return journal.Count("Cutscene.StopAll") == 1; });
    const long end = journal.TimeOf("Restarter.EndGame");
    // Show over 2 s, 500 ms, hide over 1 s, a cutscene of 3 s, then the screen for 9000 ms.
    EXPECT_EQ(journal.TimeOf("Transition.Show(2)", 1), end) << "the first is the show before the game scene";
    EXPECT_NEAR(journal.TimeOf("Transition.Hide(1)"), end + 2500, 100);
    EXPECT_NEAR(journal.TimeOf("Cutscene.Play(GameOverDefault,5,keep,-)"), end + 3500, 150);
    EXPECT_NEAR(journal.TimeOf("GameOverView.Show(0.2)"), end + 6500, 200);
    EXPECT_NEAR(journal.TimeOf("Cutscene.Stop(GameOverDefault)"), end + 15700, 250);
}

TEST_F(VornGameTest, LivesAtTheStartOfAGameDependOnTheDifficulty) {
    const std::vector<std::pair<Zundrel::Data::DifficultyMode, int>> cases = {
        {Zundrel::Data::DifficultyMode::Ghost, 3},
        {Zundrel::Data::DifficultyMode::Easy, 3},
        {Zundrel::Data::DifficultyMode::Medium, 3},
        {Zundrel::Data::DifficultyMode::Hard, 1},
    };
    // Holding the menu's answer keeps each game from starting until the test completes it, which
    // leaves time to set the difficulty first.
    menu->hold = true;
    Start();
    for (const auto& [mode, lives] : cases) {
        settings.SetDifficultyMode(mode);
        RunUntil([&] { return journal.Count("Menu.StartGame") > 0; });
        menu->start.TrySetResult(true);
        // Both conditions are needed: the restart shows that the day has begun, and LevelPlaying
        // that the level is running when BackToMenu is called.
        RunUntil([&] { return game->LevelPlaying() && journal.Count("Player.Restart") >= 1; });
        EXPECT_EQ(settings.CurrentGameLifes(), lives) << "difficulty " << static_cast<int>(mode);
        const int menus = journal.Count("LoadScene(1)");
        input->BackToMenu();
        RunUntil([&] { return journal.Count("LoadScene(1)") > menus; });
        // Cleared once the menu scene loads again and before its next start request is noted, so
        // that the counts in the next pass start from zero and cannot be met by lines of this one.
        journal.lines.clear();
        journal.times.clear();
    }
}

TEST_F(VornGameTest, AtMostTwoExtraLivesAreOfferedInAGame) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    // Three acceptances are ready but only two may be used. On Hard, deaths 1 and 2 each buy one
    // more day, and death 3 ends the game without an offer.
    popup->answers = {true, true, true};
    Start();
    for (int day = 1; day <= 3; ++day) {
        RunToDay(day);
        Kill();
    }
    RunUntil([&] { return journal.Count("Main.GameOver") == 1; });
    EXPECT_EQ(journal.Count("Popup.ExtraLife(accept)"), 2);
    EXPECT_EQ(journal.Count("Ads.Rewarded(ExtraLife)"), 2);
    EXPECT_EQ(journal.Count("Transition.ShowTitle(Lives: 1|)"), 2)
        << "each granted life shows the lives left";
    EXPECT_EQ(extraSettings.RemainingExtraLives(), 0);
}

TEST_F(VornGameTest, AnExtraLifeNotGrantedIsARefusal) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    popup->answers = {true};
    // The player accepts the offer, but the advert gives no reward. The loop must go by the reward
    // and not by the acceptance, so the lives stay at 0 and no title with lives is shown.
    ads.grantRewards = false;
    Start();
    RunToDay(1);
    Kill();
    RunUntil([&] { return journal.Count("Main.GameOver") == 1; });
    EXPECT_EQ(journal.Count("Transition.ShowTitle(Lives"), 0);
    EXPECT_EQ(settings.CurrentGameLifes(), 0);
}

TEST_F(VornGameTest, AMissingExtraLifePopupIsLoggedAndCountsAsARefusal) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    // The popup is left out of the views, so the loop has nothing to ask and must go on to the
    // game over instead of waiting for an answer.
    canvas.views = {gameOverView, completeView};
    Start();
    RunToDay(1);
    Kill();
    RunUntil([&] { return journal.Count("Main.GameOver") == 1; });
    EXPECT_TRUE(log.Contains("no IPopupAcceptCancelPauseView"));
}

// One completed game: the event to raise and the difficulty to play it on, then two journal lines
// expected in full, arguments included. In these cases the text invites to a challenge below Hard
// and is empty on Hard.
struct CompletionCase {
    const char* event;
    Zundrel::Data::DifficultyMode mode;
    const char* cutscene;
    const char* text;
};

TEST_F(VornGameTest, ACompletedGameEndsWithItsFinalCutsceneAndRecordsTheMedal) {
    const CompletionCase cases[] = {
        {"GameCompleted", Zundrel::Data::DifficultyMode::Medium, "Cutscene.Play(Final1,0,keep,-)",
         "Complete.ShowGameComplete(endgame_ui_text_challenge)"},
        {"GameCompleted2", Zundrel::Data::DifficultyMode::Hard, "Cutscene.Play(Final2,4,keep,-)",
         "Complete.ShowGameComplete()"},
        {"GameCompleted2", Zundrel::Data::DifficultyMode::Easy, "Cutscene.Play(Final2,4,keep,-)",
         "Complete.ShowGameComplete(endgame_ui_text_challenge)"},
    };
    menu->hold = true;
    Start();
    // Counts the games finished so far. The journal is kept between cases and each game lasts one
    // day, so a count above this number means that the current game has got there.
    int games = 0;
    for (const CompletionCase& c : cases) {
        settings.SetDifficultyMode(c.mode);
        RunUntil([&] { return journal.Count("Menu.StartGame") > games; });
        menu->start.TrySetResult(true);
        RunUntil([&] { return game->LevelPlaying() && journal.Count("Player.Restart") > games; });
        Achieve(c.event);
        ++games;
        RunUntil([&] { return journal.Count("Main.TotalCompleted") == games; });
        Journal ending;
        // Takes the journal from this game's own completion onwards; the index is zero-based,
        // hence games - 1. Without it, the endings of earlier cases would be compared too.
        ending.lines = journal.From("Main.Completed", games - 1);
        EXPECT_EQ(
            ending.Only({"Restarter.EndGame", "Cutscene.Play", "CompleteView.Show",
                         "Complete.ShowGameComplete", "Main.TotalCompleted"}),
            (Lines{"Restarter.EndGame", c.cutscene, "CompleteView.Show(0.2)", c.text, "Main.TotalCompleted"}))
            << c.event;
    }
    // Medium, then Hard, then Easy: the medal stays at the best.
    EXPECT_EQ(routeManager->GetMaxDifficulty(0), 3);
    // The stored value is checked as well as the manager's, since the medal has to survive to a
    // later run.
    EXPECT_EQ(saveLoad.LoadIntProperty("MaxDifficultyAchieved_0"), 3);
    EXPECT_EQ(journal.Count("Main.PlayerDeath"), 0);
}

TEST_F(VornGameTest, TheLastLifeLostAndACompletionInOneDayEndInGameOver) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    Start();
    RunToDay(1);
    Kill();
    // No frame runs between the death and the completion, so the loop finds both at once. The loss
    // must win: no final cutscene, and the route's medal stays at -1, its value when nothing has
    // been achieved.
    Achieve("GameCompleted");
    RunUntil([&] { return journal.Count("Cutscene.StopAll") == 1; });
    EXPECT_EQ(journal.Count("Main.GameOver"), 1);
    EXPECT_EQ(journal.Count("Cutscene.Play(Final"), 0);
    EXPECT_EQ(routeManager->GetMaxDifficulty(0), -1) << "no medal for a game lost";
}

TEST_F(VornGameTest, BackToTheMenuCostsNoLifeAndTheNextGameStartsAfresh) {
    Start();
    RunToDay(1);
    input->BackToMenu();
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });
    EXPECT_EQ(settings.CurrentGameLifes(), 3);
    Journal day;
    // Starts at the day itself, because the way into the game scene also has a Transition.Show(2)
    // that would otherwise be counted.
    day.lines = journal.From("Player.Restart");
    EXPECT_EQ(day.Only({"Transition.Show(1)", "Main.BackToMenu", "Transition.Show(2)", "Restarter.EndGame",
                        "Popup", "Transition.ShowTitle(Lives"}),
              (Lines{"Transition.Show(1)", "Transition.Show(2)", "Main.BackToMenu", "Restarter.EndGame"}));
    // A game that is given up counts as a finished loop, just like one that is lost.
    EXPECT_EQ(game->CurrentGameLoops(), 1);
    RunToDay(2);
    EXPECT_TRUE(events.GetCheckableEvent("PlayerStart")->Achieved())
        << "the next game's first day is a first day";
}

TEST_F(VornGameTest, ABrokenTransitionOnTheWayToTheMenuStillEndsTheDay) {
    Start();
    RunToDay(1);
    // Set only after the day has begun, so that the failure hits the fade on the way back and not
    // an earlier one.
    transition->failingFade = "Show(1)";
    input->BackToMenu();
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });
    EXPECT_TRUE(log.Contains("the transition back to the menu failed: fade broke"));
    // The event still comes exactly once, so listeners learn of the return even though the fade
    // failed.
    EXPECT_EQ(journal.Count("Main.BackToMenu"), 1);
    EXPECT_EQ(game->CurrentGameLoops(), 1);
}

TEST_F(VornGameTest, TheTutorialsResultDecidesWhetherLaterDeathsCostALife) {
    withTutorial = true;
    settings.SetTutorial(true);
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "quit");
        // The journal runs on through both passes. The quit pass uses days 1 and 2, so the
        // completed pass begins at day 3 and has its death on the way to day 4.
        const int before = journal.Count("Player.Restart");
        if (before == 0) {
            Start();
        }
        RunToDay(before + 1);
        // Read again in each pass, since the second game has a game scene and a tutorial of its
        // own.
        ASSERT_NE(tutorial, nullptr);
        if (completed) {
            tutorial->run.TrySetResult(true);
        } else {
            tutorial->QuitTutorial();
        }
        // Gives the loop two frames to take in the tutorial's result before the death, which is
        // judged by that result.
        Frames(2);
        const int lives = settings.CurrentGameLifes();
        Kill();
        RunToDay(before + 2);
        EXPECT_EQ(settings.CurrentGameLifes(), completed ? lives - 1 : lives);
        EXPECT_EQ(journal.Count("Analytics.Tutorial_Completed"), completed ? 1 : 0);
        // Quitting leaves the tutorial switched on, which is why the second game offers it again;
        // completing it switches it off.
        EXPECT_EQ(settings.Tutorial(), !completed);
        if (!completed) {
            // The second day runs the tutorial again; end it so that its deaths are counted again.
            tutorial->run.TrySetResult(false);
            input->BackToMenu();
            RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });
        }
    }
    EXPECT_EQ(saveLoad.LoadBoolProperty("Tutorial"), false);
}

TEST_F(VornGameTest, WithStartingRoomPuzzlesLaterDaysSpawnAtThePuzzlePointAndTheNextGameAtTheSpawn) {
    withPuzzles = true;
    Start();
    RunToDay(1);
    Kill();
    RunToDay(2);
    Kill();
    RunToDay(3);
    // Leaving on day 3 makes day 4 the first day of a new game, so the player must be back at the
    // ordinary spawn, with no puzzle check before it.
    input->BackToMenu();
    RunToDay(4);
    EXPECT_EQ(journal.Only({"Input.SpawnPlayer", "Puzzles."}),
              (Lines{"Input.SpawnPlayer(Spawn,up,visible)", "Puzzles.Check", "Puzzles.ShowRandom",
                     "Input.SpawnPlayer(PuzzlePoint,down,hidden)", "Puzzles.Check", "Puzzles.ShowRandom",
                     "Input.SpawnPlayer(PuzzlePoint,down,hidden)", "Input.SpawnPlayer(Spawn,up,visible)"}));
}

TEST_F(VornGameTest, AStartingRoomManagerTheLevelDrivesItselfIsLeftAloneBetweenDays) {
    withLevelDrivenPuzzles = true;
    Start();
    RunToDay(1);
    Kill();
    RunToDay(2);
    // No LevelPuzzles line may appear: the loop must not call this manager between days, and the
    // second day uses the ordinary spawn point.
    EXPECT_EQ(journal.Only({"Input.SpawnPlayer", "LevelPuzzles."}),
              (Lines{"Input.SpawnPlayer(Spawn,up,visible)", "Input.SpawnPlayer(Spawn,up,visible)"}));
}

TEST_F(VornGameTest, AMissingGameOverScreenIsLoggedAndTheLoopGoesBackToTheMenu) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    canvas.views = {completeView, popup};
    Start();
    RunToDay(1);
    Kill();
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });
    EXPECT_TRUE(log.Contains("no IGameOverUIView"));
    // The cutscene must still be stopped when the screen is missing, or it would go on behind the
    // menu.
    EXPECT_EQ(journal.Count("Cutscene.Stop(GameOverDefault)"), 1);
}

TEST_F(VornGameTest, AMissingCompletionScreenIsLoggedAndTheCompletionEndsAsUsual) {
    canvas.views = {gameOverView, popup};
    Start();
    RunToDay(1);
    Achieve("GameCompleted");
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });
    EXPECT_TRUE(log.Contains("no ICompleteGameUIView"));
    EXPECT_EQ(journal.Count("Main.TotalCompleted"), 1);
    // The rest of the ending must not depend on the screen: the final event is raised once and the
    // cutscene is stopped.
    EXPECT_EQ(journal.Count("Cutscene.Stop(Final1)"), 1);
}

TEST_F(VornGameTest, AFaultInAGameIsLoggedAndTheNextGameStartsAtTheMenu) {
    input->failSpawn = true;
    Start();
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });
    EXPECT_TRUE(log.Contains("VornGame: the game failed: spawn broke; back to the menu"));
    // The fault ends one game but not the sequence. The task is still running, so the next game
    // can start once the spawn works again.
    EXPECT_FALSE(sequence.IsCompleted());
    input->failSpawn = false;
    RunToDay(1);
}

TEST_F(VornGameTest, ACancelledRunEndsTheSequenceAsCancelled) {
    Start();
    RunToDay(1);
    // Cancelling is the other way out of a game: the whole sequence ends, and it must not be
    // logged as a failed game or lead back to the menu.
    tokens.CancelToken();
    RunUntil([&] { return sequence.IsCompleted(); });
    EXPECT_FALSE(sequence.IsCompletedSuccessfully());
    EXPECT_FALSE(log.Contains("the game failed"));
}

TEST_F(VornGameTest, TheIntroductionPlaysUnlessSkipped) {
    settings.SetSkipIntro(false);
    Start();
    RunToDay(1);
    EXPECT_TRUE(introCutscene->Transform().Owner().activeSelf());
    const Lines intro = journal.Only({"Cutscene.", "Transition.Hide(2)", "Transition.Show(1)"});
    EXPECT_EQ(intro, (Lines{"Cutscene.Play(Introduction,5,keep,game)", "Transition.Hide(2)",
                            "Transition.Show(1)", "Cutscene.Stop(Introduction)"}));
    // The fade out begins 5000 ms before the cutscene is stopped; the margin of 150 ms is three
    // frames.
    EXPECT_NEAR(journal.TimeOf("Cutscene.Stop(Introduction)") - journal.TimeOf("Transition.Show(1)"), 5000,
                150);
}

TEST_F(VornGameTest, TheFirstRunWritesTheDefaultsAndALaterRunReadsTheLanguage) {
    // A distance of zero is replaced by the default of 80, which must reach the player's camera as
    // well as the settings.
    settings.SetCameraDistanceView(0.0f);
    menu->hold = true;
    Start();
    // No frame has run since Start, so these defaults must be written before the sequence first
    // waits.
    EXPECT_EQ(saveLoad.LoadIntProperty("Quality"), 1);
    EXPECT_EQ(settings.GraphicsQuality(), 1);
    EXPECT_FLOAT_EQ(settings.CameraDistanceView(), 80.0f);
    EXPECT_FLOAT_EQ(player->camera().farClip, 80.0f);
    EXPECT_EQ(store.GetInt("Initialized"), 1);
    // 25 frames are 1.25 s, just past the 1000 ms after which the language is read.
    Frames(25);
    EXPECT_EQ(saveLoad.LoadIntProperty("Language"), 7) << "taken from the localisation package after 1000 ms";
    EXPECT_EQ(localization.language, 7);

    // Set to a value that is neither 7 nor 3, so that the 3 expected below can only come from
    // LoadSettings passing on the stored language.
    localization.language = -1;
    saveLoad.SaveIntProperty("Language", 3);
    game->LoadSettings();
    EXPECT_EQ(settings.Language(), 3);
    EXPECT_EQ(localization.language, 3);
}

TEST_F(VornGameTest, OnlyTheLoadOfAGameSceneStopsTheMusic) {
    // Calls the handler directly, without starting the sequence, so that no other step of the loop
    // can touch the music.
    for (const int index : {0, 1}) {
        game->OnSceneLoaded(index);
    }
    EXPECT_EQ(journal.Count("Music.Stop"), 0);
    game->OnSceneLoaded(2);
    EXPECT_EQ(journal.Count("Music.Stop"), 1);
}

// The headless run's path with the scripted stand-ins in place of the player input and the enemy:
// menu, game scene, a day, a death, game over, menu; the tracer logs the loop's stages in order.
TEST_F(VornGameTest, WithTheStandInsARunGoesFromTheMenuThroughADeathToGameOverAndBack) {
    // Static, because the game keeps pointers to these two fakes and the fixture's world is
    // destroyed only after the test body, and its locals, are gone.
    static Environment::Noise::Testing::FakeNoiseManager noise;
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    static Audio::Testing::FakeAudioProvider audio;
    game->audioProvider = &audio;
    game->noiseManager = &noise;
    // The loop has not started yet: its input controller is still to be found on its object.
    world.DestroyImmediate(*input);
    game->gameObject().AddComponent<StandIns::StandInPlayerInput>();
    auto& tracer = game->gameObject().AddComponent<GameLoopTracer>();
    tracer.gameRestarter = restarter;
    // Replaces the fixture's hook, so starter and enemy stay null here and Kill() cannot be used.
    // The scripted enemy does the killing, 3 s in, and on Hard that one death ends the game.
    loader.fillGameScene = [this](Engine::Scene& scene) {
        auto& standInStarter = world.CreateObject("Enemies", nullptr, &scene).AddComponent<EnemiesStarter>();
        standInStarter.player = player;
        auto& standInEnemy =
            world.CreateObject("Enemy", nullptr, &scene).AddComponent<StandIns::StandInEnemy>();
        standInEnemy.killAfterSeconds = 3.0f;
        standInStarter.enemiesAIsObjects = {&standInEnemy.gameObject()};
    };
    // The tracer must be listening before the session starts, as OnStartSession is the first stage
    // expected, so one frame runs before Start.
    loop.Step(0.05f);
    Start();
    RunUntil([&] { return journal.Count("LoadScene(1)") == 2; });

    std::vector<std::string> stages;
    for (const Engine::LogRecord& record : log.records) {
        // Finding the prefix at position 0 keeps only the tracer's records; the prefix is 10
        // characters long, so substr(10) leaves the bare stage name.
        if (record.message.rfind("GameLoop: ", 0) == 0) {
            stages.push_back(record.message.substr(10));
        }
    }
    EXPECT_EQ(stages, (Lines{"OnStartSession", "OnClickStartGame", "OnMainGameStart", "OnStartGame",
                             "OnStartLevel", "OnMainGamePlayerDeath", "OnEndGame", "OnGameOver"}));
    EXPECT_TRUE(log.Contains("StandIn: enemy 'Enemy' kills the player"));
    EXPECT_EQ(journal.Count("Cutscene.Play(GameOverDefault,5,keep,-)"), 1);
    // The run stops as the menu scene loads for the second time, so only the first menu's playlist
    // has been started.
    EXPECT_EQ(journal.Count("Music.StartPlaylist(Menu)"), 1);
}

}  // namespace
}  // namespace Zundrel::Game
