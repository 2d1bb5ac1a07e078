#pragma once

#include <exception>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "game/flow/interface/IMainGame.h"
#include "game/flow/interface/ZundrelGame.h"
#include "game/flow/loop/GameDay.h"

namespace Vorn::Code::Interfaces {
class IVornExtraSettings;
}
namespace Vorn::Code::Providers {
class CutScenesProvider;
}
namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}
namespace Zundrel::Data {
class ISaveLoadService;
class ISettings;
}  // namespace Zundrel::Data
namespace Zundrel::Data::Progression {
class IGameProgressService;
}
namespace Zundrel::Game::Audio {
class IAudioProvider;
class IAudioZonesController;
class IMusicController;
}  // namespace Zundrel::Game::Audio
namespace Zundrel::Game::Cutscenes {
class ICutsceneManager;
}
namespace Zundrel::Game::Environment {
class ITeleportZonesController;
}
namespace Zundrel::Game::Environment::Noise {
class INoiseManager;
}
namespace Zundrel::Game::IA {
class IZonesDataProvider;
}
namespace Zundrel::Game::Input {
class IGameInputControllerManager;
class IPlayerInputController;
}  // namespace Zundrel::Game::Input
namespace Zundrel::Game::Localization {
class ILocalizationService;
}
namespace Zundrel::Game::Player {
class IItemsInteractorPreview;
class IPlayer;
class IPlayerChaseDetector;
}  // namespace Zundrel::Game::Player
namespace Zundrel::Game::Puzzles {
class IDayStartPuzzleManager;
class IFirstPuzzlesStateChecker;
}  // namespace Zundrel::Game::Puzzles
namespace Zundrel::Game::Interaction {
class IPasswordGenerator;
}
namespace Zundrel::Game::Scene::Spawn {
class IItemsFacade;
}
namespace Zundrel::SceneManagement {
class ISceneLoaderService;
}
namespace Zundrel::Services {
class IAdsService;
class IAnalyticsService;
class ICrossPromoService;
}  // namespace Zundrel::Services
namespace Zundrel::Utils {
class ICancellationTokenProvider;
class ITimeAdapter;
}  // namespace Zundrel::Utils
namespace Zundrel::Views {
class ICanvasRoot;
class IMainMenu;
class ISceneTransitionView;
}  // namespace Zundrel::Views

namespace Zundrel::Game {

class EnemiesStarter;
class IGameRestarter;
class IRouteManager;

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
    // One day of play (the day's own class plays it).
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

    // The day reads and ends the game it belongs to through these members.
    friend class GameDay;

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
    std::vector<Engine::InterfaceRef<Interaction::IPasswordGenerator>> passwordGenerators_;
    Engine::InterfaceRef<Audio::IAudioZonesController> audioZonesController_;
    Engine::InterfaceRef<Puzzles::IDayStartPuzzleManager> firstPuzzleManager_;
    Engine::InterfaceRef<Puzzles::IFirstPuzzlesStateChecker> firstPuzlesChecker_;
    Engine::InterfaceRef<Input::IPlayerInputController> playerInputController_;
    Engine::Ref<EnemiesStarter> enemiesStarter_;
    GameDay day_{*this};  // the running day, if any
};

}  // namespace Zundrel::Game
