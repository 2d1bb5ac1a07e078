#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISaveLoadService.h"
#include "foundation/interface/ISceneLoaderService.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IVornExtraSettings.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IAudioZonesController.h"
#include "game/audio/interface/IMusicController.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/IMainGame.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/ITeleportZonesController.h"
#include "game/flow/interface/ZundrelGame.h"
#include "game/flow/loop/CutScenesProvider.h"
#include "game/flow/loop/EnemiesStarter.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IPlayerInputController.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerChaseDetector.h"
#include "game/puzzles/interface/IFirstPuzzleManager.h"
#include "game/puzzles/interface/IPasswordGenerator.h"
#include "game/tutorial/interface/ITutorial.h"
#include "game/world/interface/INoiseManager.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "services/interface/ICrossPromoService.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/IMainMenu.h"
#include "ui/menus/interface/IRouteMessageSelector.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game {

// The game loop: loads the settings once, then runs game after game: the menu, the game scene, the days of
// play with their lives, and the ending in game over, completion or back to the menu.
class VornGame final : public ZundrelGame, public IMainGame {
public:
    static constexpr int kMenuScene = 1;
    static constexpr int kGameScene = 2;

    // Where the player spawns; during a game replaced by the starting-room puzzle point.
    Engine::Ref<Engine::SceneObject> playerSpawnTransform;
    Engine::Ref<Vorn::Code::Providers::CutScenesProvider> cutScenesProvider;
    // The object carrying the route-title selector.
    Engine::Ref<Engine::SceneObject> routeMessageSelector;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerSpawnTransform", &VornGame::playerSpawnTransform);
        f.Field("cutScenesProvider", &VornGame::cutScenesProvider);
        f.Field("routeMessageSelector", &VornGame::routeMessageSelector);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VornGame::player);
        f.Inject(&VornGame::canvasRoot);
        f.Inject(&VornGame::saveLoadService);
        f.Inject(&VornGame::mainMenu);
        f.Inject(&VornGame::audioProvider);
        f.Inject(&VornGame::musicController);
        f.Inject(&VornGame::sceneLoaderService);
        f.Inject(&VornGame::transitionView);
        f.Inject(&VornGame::itemsFacade);
        f.Inject(&VornGame::playerChaseDetector);
        f.Inject(&VornGame::zonesDataProvider);
        f.Inject(&VornGame::localizationService);
        f.Inject(&VornGame::noiseManager);
        f.Inject(&VornGame::checkableEventsProvider);
        f.Inject(&VornGame::assetEventsProvider);
        f.Inject(&VornGame::settings);
        f.Inject(&VornGame::extraSettings);
        f.Inject(&VornGame::adsService);
        f.Inject(&VornGame::analyticsService);
        f.Inject(&VornGame::gameRestarter);
        f.Inject(&VornGame::teleportZonesController);
        f.Inject(&VornGame::gameProgressService);
        f.Inject(&VornGame::cutsceneManager);
        f.Inject(&VornGame::gameInputControllerManager);
        f.Inject(&VornGame::ctProvider);
        f.InjectOptional(&VornGame::crossPromoService);
        f.Inject(&VornGame::routeManager);
        f.Inject(&VornGame::timeAdapter);
        f.Inject(&VornGame::itemsInteractorPreview);
    }

    void Start() override;
    void OnDestroy() override;

    // The endless run of games; it ends only through a cancellation.
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override;
    // One day of play.
    Engine::Task<> PlayCurrentLevel(Engine::CancellationToken token);
    // The settings model from the preference store (defaults written on the first run).
    void LoadSettings();
    void OnSceneLoaded(int sceneIndex);

    int CurrentGameLoops() const override { return gameLoops_; }
    Engine::Event<>& OnStartSession() override { return onStartSession_; }
    Engine::Event<>& OnClickStartGame() override { return onClickStartGame_; }
    Engine::Event<>& OnMainGameStart() override { return onMainGameStart_; }
    Engine::Event<>& OnMainGameEnd() override { return onMainGameEnd_; }
    Engine::Event<>& OnGameOver() override { return onGameOver_; }
    Engine::Event<>& OnGameBackToMenu() override { return onGameBackToMenu_; }
    Engine::Event<>& OnMainGamePlayerDeath() override { return onMainGamePlayerDeath_; }
    Engine::Event<>& OnMainGameCompleted() override { return onMainGameCompleted_; }
    Engine::Event<>& OnMainGameTotalCompleted() override { return onMainGameTotalCompleted_; }

    // Whether the current game goes on, and whether a death costs a life (read by tests and tools).
    bool LevelPlaying() const { return levelPlaying_; }
    bool TutorialResult() const { return tutorialResult_; }

    Player::IPlayer* player = nullptr;
    Views::ICanvasRoot* canvasRoot = nullptr;
    Zundrel::Data::ISaveLoadService* saveLoadService = nullptr;
    Views::IMainMenu* mainMenu = nullptr;
    Audio::IAudioProvider* audioProvider = nullptr;
    Audio::IMusicController* musicController = nullptr;
    SceneManagement::ISceneLoaderService* sceneLoaderService = nullptr;
    Views::ISceneTransitionView* transitionView = nullptr;
    Scene::Spawn::IItemsFacade* itemsFacade = nullptr;
    Player::IPlayerChaseDetector* playerChaseDetector = nullptr;
    IA::IZonesDataProvider* zonesDataProvider = nullptr;
    Localization::ILocalizationService* localizationService = nullptr;
    Environment::Noise::INoiseManager* noiseManager = nullptr;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;
    CheckableEvents::CheckableAssetEventsProvider* assetEventsProvider = nullptr;
    Zundrel::Data::ISettings* settings = nullptr;
    Vorn::Code::Interfaces::IVornExtraSettings* extraSettings = nullptr;
    Services::IAdsService* adsService = nullptr;
    Services::IAnalyticsService* analyticsService = nullptr;
    IGameRestarter* gameRestarter = nullptr;
    Environment::ITeleportZonesController* teleportZonesController = nullptr;
    Zundrel::Data::Progression::IGameProgressService* gameProgressService = nullptr;
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;
    Services::ICrossPromoService* crossPromoService = nullptr;  // not used
    IRouteManager* routeManager = nullptr;
    Utils::ITimeAdapter* timeAdapter = nullptr;
    Player::IItemsInteractorPreview* itemsInteractorPreview = nullptr;

private:
    void EnsureCreated();
    void CheckServices() const;
    Engine::Task<> TakeLanguage();
    Engine::Task<> PlayOneGame(Engine::CancellationToken token);
    Engine::Task<> StartGame(Engine::CancellationToken token);
    Engine::Task<> PlayIntroduction(Engine::CancellationToken token);
    Engine::Task<> SpawnForNextDay(Engine::CancellationToken token);
    Engine::Task<> EndGameOver(Engine::CancellationToken token);
    Engine::Task<> EndCompletion(Engine::CancellationToken token);
    Engine::Task<> EndBackToMenu(Engine::CancellationToken token);
    void ResetAfterGame();
    void RecoverFromFault(const std::exception_ptr& fault);

    // One day's steps.
    Engine::Task<> LivesStep(Engine::CancellationToken token);
    Engine::Task<> ShowRemainingLives(Engine::CancellationToken token);
    void CleanUpDay();
    void UnsubscribeDay();
    void CompleteDay();
    void EndLevel();
    void CompleteGame();
    void BackToMenu();
    Engine::Task<> BackToMenuAsync(Engine::TaskCompletionSource<bool> tcs, Engine::CancellationToken token);
    void QuitTutorial();

    // Helpers.
    Engine::SceneObject& PlayerObject() const;
    void SetSfxVolume(float value);
    void FindPuzzleManagers();
    Input::IPlayerInputController& InputController() const;
    Engine::Transform& SpawnTransform() const;
    void StartTaser(int charges);

    Engine::Event<> onStartSession_;
    Engine::Event<> onClickStartGame_;
    Engine::Event<> onMainGameStart_;
    Engine::Event<> onMainGameEnd_;
    Engine::Event<> onGameOver_;
    Engine::Event<> onGameBackToMenu_;
    Engine::Event<> onMainGamePlayerDeath_;
    Engine::Event<> onMainGameCompleted_;
    Engine::Event<> onMainGameTotalCompleted_;

    bool created_ = false;        // the creation steps ran
    int gameLoops_ = 0;           // games finished in this run
    bool gamePlaying_ = true;     // another cycle follows; never cleared
    bool levelPlaying_ = true;    // the current game goes on
    bool gameCompleted_ = false;  // a completion event came during a day
    bool tutorialResult_ = true;  // a death costs a life
    bool startedPlayer_ = false;  // the first day of this game has begun
    bool listensToSceneLoads_ = false;
    Engine::Ref<Engine::SceneObject> originalPlayerSpawn_;          // the editor-set spawn
    Engine::Ref<Engine::SceneObject> currentPlayerSpawn_;           // this game's spawn
    Engine::CancellationTokenSource cancellationTokenSourceLevel_;  // the current day's
    std::vector<Engine::InterfaceRef<Puzles::IPasswordGenerator>> passwordGenerators_;
    Engine::InterfaceRef<Audio::IAudioZonesController> audioZonesController_;
    Engine::InterfaceRef<Puzles::IFirstPuzzleManager> firstPuzzleManager_;
    Engine::InterfaceRef<Puzles::IFirstPuzzlesStateChecker> firstPuzlesChecker_;
    Engine::InterfaceRef<Input::IPlayerInputController> playerInputController_;
    Engine::InterfaceRef<Tutorial::ITutorial> tutorial_;
    Engine::Ref<EnemiesStarter> enemiesStarter_;

    // The running day.
    std::optional<Engine::TaskCompletionSource<bool>> dayTcs_;
    Engine::CancellationToken dayToken_;
    Engine::Ref<EnemiesStarter> dayStarter_;  // the starter EndLevel listens to
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> gameCompletedEvent_;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> gameCompleted2Event_;
};

}  // namespace Zundrel::Game
