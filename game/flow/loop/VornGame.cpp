/*
 * Runs the session: PlayGameSequence prepares services and settings once, then repeats
 * PlayOneGame, which goes from the menu through the days to one of three endings. The days
 * themselves are played by day_, and the two sides communicate through shared state such as
 * levelPlaying_, gameCompleted_ and the remaining lives in settings. A failed game is caught in
 * the outer loop, cleaned up and followed by a new round, while cancellation leaves the whole
 * sequence. Objects that live in scenes are held through references that are checked before use,
 * because scene loads can destroy them.
 */
#include "game/flow/loop/VornGame.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "foundation/interface/ExceptionText.h"
#include "foundation/interface/SettingsKeys.h"
#include "game/flow/loop/VornGameServices.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/ITaserManager.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/menus/interface/IEndGameViews.h"

namespace Zundrel::Game {

namespace Keys = Zundrel::Data::SettingsKeys;
using UI::Utilities::ViewExtensions;

namespace {

// StartGame writes the playing value as its last step; the game-over and completion endings write
// the silenced one before their screens and cutscenes.
constexpr float kPlayingSfxVolume = -0.05f;
constexpr float kSilencedSfxVolume = -80.0f;
constexpr const char* kSfxParameter = "3DSFXVolume";
constexpr int kJoystickBaseSize = 320;
constexpr int kStartTrapsPerGame = 1;

}  // namespace

void VornGame::Start() {
    EnsureCreated();
}

// Called from both Start and PlayGameSequence, because the sequence may be started before the
// engine has run Start. The flag makes the second call a no-op.
void VornGame::EnsureCreated() {
    if (created_) {
        return;
    }
    created_ = true;
    world().DontDestroyOnLoad(gameObject());
    playerInputController_ = Engine::InterfaceRef(gameObject().GetComponent<Input::IPlayerInputController>());
    // Kept apart from currentPlayerSpawn_, which moves to puzzle positions during a game;
    // StartGame returns to this one.
    originalPlayerSpawn_ = playerSpawnTransform;
    world().settings.targetFrameRate = 60;
    world().settings.vSyncCount = 0;
    world().settings.screenNeverSleeps = true;
}

void VornGame::OnDestroy() {
    // The flag is set only after the sequence has subscribed, so a component destroyed before it
    // ever played doesn't touch the scene loader.
    if (listensToSceneLoads_ && sceneLoaderService != nullptr) {
        sceneLoaderService->OnLoadScene().Remove(this, &VornGame::OnSceneLoaded);
    }
    listensToSceneLoads_ = false;
    day_.Unsubscribe();
}

void VornGame::OnSceneLoaded(int sceneIndex) {
    // Scenes 0 and 1 leave the music running; loading scene 2 or higher stops it. musicController
    // needs no check because the subscription is made only after CheckServices has passed.
    if (sceneIndex > 1) {
        Engine::Log::Info("Stop Music on Load scene");
        musicController->StopMusic();
    }
}

// Finds the first missing service in the order of the chain and throws with its name; further
// missing ones show up only after that one is supplied. The rest of the class uses these pointers
// without checks, so a newly injected required service belongs in this chain too. The call sits
// outside the fault handling of PlayGameSequence, so the exception ends the sequence instead of
// leading to another round.
void VornGame::CheckServices() const {
    const char* missing = player == nullptr                       ? "IPlayer"
                          : canvasRoot == nullptr                 ? "ICanvasRoot"
                          : saveLoadService == nullptr            ? "ISaveLoadService"
                          : mainMenu == nullptr                   ? "IMainMenu"
                          : audioProvider == nullptr              ? "IAudioProvider"
                          : musicController == nullptr            ? "IMusicController"
                          : sceneLoaderService == nullptr         ? "ISceneLoaderService"
                          : transitionView == nullptr             ? "ISceneTransitionView"
                          : itemsFacade == nullptr                ? "IItemsFacade"
                          : playerChaseDetector == nullptr        ? "IPlayerChaseDetector"
                          : zonesDataProvider == nullptr          ? "IZonesDataProvider"
                          : localizationService == nullptr        ? "ILocalizationService"
                          : noiseManager == nullptr               ? "INoiseManager"
                          : checkableEventsProvider == nullptr    ? "ICheckableEventsProvider"
                          : assetEventsProvider == nullptr        ? "the IAssetData checkable events provider"
                          : settings == nullptr                   ? "ISettings"
                          : extraSettings == nullptr              ? "IVornExtraSettings"
                          : adsService == nullptr                 ? "IAdsService"
                          : analyticsService == nullptr           ? "IAnalyticsService"
                          : gameRestarter == nullptr              ? "IGameRestarter"
                          : teleportZonesController == nullptr    ? "ITeleportZonesController"
                          : gameProgressService == nullptr        ? "IGameProgressService"
                          : cutsceneManager == nullptr            ? "ICutsceneManager"
                          : gameInputControllerManager == nullptr ? "IGameInputControllerManager"
                          : ctProvider == nullptr                 ? "ICancellationTokenProvider"
                          : routeManager == nullptr               ? "IRouteManager"
                          : timeAdapter == nullptr                ? "ITimeAdapter"
                          : itemsInteractorPreview == nullptr     ? "IItemsInteractorPreview"
                                                                  : nullptr;
    if (missing != nullptr) {
        throw std::runtime_error("VornGame on '" + gameObject().name + "': no " + missing + " was injected");
    }
}

// Works in two phases. A first run writes the current defaults to storage, a later run only
// restores the language; then both read the values back from storage and apply them. A new stored
// setting therefore needs a save in the first-run branch as well as a load below.
void VornGame::LoadSettings() {
    Zundrel::Data::ILoadService& load = saveLoadService->LoadService();
    Zundrel::Data::ISaveService& save = saveLoadService->SaveService();
    Engine::PreferenceStore* store = world().Get<Engine::PreferenceStore>();
    if (store == nullptr) {
        Engine::Log::Error("VornGame: the world has no preference store; the settings count as a first run");
    }
    const bool initialized = store != nullptr && store->GetInt(Keys::kInitialized, 0) != 0;
    if (initialized) {
        settings->SetLanguage(load.LoadIntProperty(Keys::kLanguage));
        localizationService->SetLanguage(settings->Language());
    } else {
        save.SaveBoolProperty(Keys::kTutorial, settings->Tutorial());
        save.SaveBoolProperty(Keys::kInteractionPreview, settings->InteractionPreview());
        save.SaveFloatProperty(Keys::kMusic, settings->Music());
        save.SaveFloatProperty(Keys::kSound, settings->Sound());
        save.SaveBoolProperty(Keys::kDarker, settings->Darker());
        save.SaveBoolProperty(Keys::kSubtitles, settings->Subtitles());
        // Quality takes a fixed first-run value instead of the one in settings; the load below
        // then brings settings in line with it.
        save.SaveIntProperty(Keys::kQuality, Keys::kFirstRunQuality);
        save.SaveFloatProperty(Keys::kSensitivity, settings->SensivityValue());
        save.SaveFloatProperty(Keys::kTransparency, settings->Transparency());
        save.SaveBoolProperty(Keys::kVibration, settings->Vibration());
        save.SaveBoolProperty(Keys::kSkipIntro, settings->SkipIntro());
        save.SaveBoolProperty(Keys::kTrapSkinUnlocked, settings->TrapSkinUnlocked());
        save.SaveBoolProperty(Keys::kSkinActivated, settings->TrapSkinSelected());
        save.SaveBoolProperty(Keys::kFlares, extraSettings->FlaresSettings().AreFlaresAllowed());
        const float distance = settings->CameraDistanceView();
        save.SaveFloatProperty(Keys::kCameraDistanceView,
                               distance == 0.0f ? Keys::kFirstRunCameraDistanceWhenZero : distance);
        save.SaveBoolProperty(Keys::kControlsHints, settings->ControlHints());
        // Not awaited, so the remaining settings are applied at once while the language is settled
        // after the delay in TakeLanguage.
        TakeLanguage().Forget();
        if (store != nullptr) {
            store->SetInt(Keys::kInitialized, 1);
        }
    }

    settings->SetGraphicsQuality(load.LoadIntProperty(Keys::kQuality));
    settings->UpdateQuality();
    settings->SetMusic(load.LoadFloatProperty(Keys::kMusic));
    audioProvider->SetMusicVolume(settings->Music());
    settings->SetSound(load.LoadFloatProperty(Keys::kSound));
    audioProvider->SetSoundVolume(settings->Sound());
    settings->SetTutorial(load.LoadBoolProperty(Keys::kTutorial));
    settings->SetSkipIntro(load.LoadBoolProperty(Keys::kSkipIntro));
    settings->SetInteractionPreview(load.LoadBoolProperty(Keys::kInteractionPreview));
    settings->SetSensivityValue(load.LoadFloatProperty(Keys::kSensitivity));
    settings->SetTransparency(load.LoadFloatProperty(Keys::kTransparency));
    settings->UpdateTransparency();
    settings->SetVibration(load.LoadBoolProperty(Keys::kVibration));
    settings->UpdateVibration(settings->Vibration());
    settings->SetDarker(load.LoadBoolProperty(Keys::kDarker));
    settings->SetSubtitles(load.LoadBoolProperty(Keys::kSubtitles));
    settings->SetTrapSkinUnlocked(load.LoadBoolProperty(Keys::kTrapSkinUnlocked));
    settings->SetTrapSkinSelected(load.LoadBoolProperty(Keys::kSkinActivated));
    settings->SetCameraDistanceView(load.LoadFloatProperty(Keys::kCameraDistanceView));
    settings->SetControlHints(load.LoadBoolProperty(Keys::kControlsHints));
    settings->UpdateControlHints(settings->ControlHints());
    extraSettings->FlaresSettings().SetAreFlaresAllowed(load.LoadBoolProperty(Keys::kFlares));

    // A stored distance below the minimum is kept in settings but not applied, so the camera keeps
    // the far clip plane it already has.
    if (settings->CameraDistanceView() >= Keys::kMinAppliedCameraDistance) {
        if (Player::IPlayerCamera* camera = player->PlayerCamera()) {
            camera->SetDefaultFarClipPlane(settings->CameraDistanceView());
        }
    }
    // Each link from the control scheme to the joystick's rectangle may be absent, and then the
    // resize is skipped.
    Input::IGameInputController* scheme = gameInputControllerManager->GameInputController();
    Views::Input::IGameMovementInputView* joystick = scheme != nullptr ? scheme->MovementInput() : nullptr;
    if (Engine::RectTransform* rect = joystick != nullptr ? joystick->RectTransform() : nullptr) {
        // The setting is a factor on the base size: 0.5 gives 160 and 1 gives 320, used for both
        // width and height.
        const float size = settings->JoystickSize() * kJoystickBaseSize;
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size);
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size);
    }
    extraSettings->ExtraLifeSettings().SetRemainingExtraLives();
}

// Saves and applies the language the localization service reports after the delay, going through
// its numeric ID, which is also the form LoadSettings reads back on later runs.
Engine::Task<> VornGame::TakeLanguage() {
    co_await timeAdapter->Delay(1000);
    const int id = localizationService->GetLanguageID(localizationService->CurrentLanguage());
    saveLoadService->SaveService().SaveIntProperty(Keys::kLanguage, id);
    localizationService->SetLanguage(id);
}

Engine::Task<bool> VornGame::PlayGameSequence(Engine::CancellationToken token) {
    EnsureCreated();
    CheckServices();
    audioZonesController_ = Engine::InterfaceRef(world().FindObjectOfType<Audio::IAudioZonesController>());
    // Rebuilt for each sequence, so a second call doesn't collect the same generators twice.
    passwordGenerators_.clear();
    for (Interaction::IPasswordGenerator* generator :
         gameObject().GetComponentsInChildren<Interaction::IPasswordGenerator>()) {
        passwordGenerators_.emplace_back(generator);
    }
    gameLoops_ = 0;
    // Removing first keeps a repeated sequence from being subscribed twice, which would run
    // OnSceneLoaded twice per load.
    sceneLoaderService->OnLoadScene().Remove(this, &VornGame::OnSceneLoaded);
    sceneLoaderService->OnLoadScene().Add(this, &VornGame::OnSceneLoaded);
    listensToSceneLoads_ = true;
    onStartSession_.Invoke();
    LoadSettings();
    startedPlayer_ = false;

    while (gamePlaying_) {
        // C++ doesn't allow co_await inside a catch handler, so the exception is stored here and
        // the recovery with its awaited delay runs after the handlers.
        std::exception_ptr fault;
        try {
            co_await PlayOneGame(token);
        } catch (const Engine::OperationCanceledException&) {
            // Cancellation has to be caught before the general handler; otherwise a cancelled
            // session would count as a broken game and start another round.
            throw;
        } catch (...) {
            fault = std::current_exception();
        }
        if (fault != nullptr) {
            // A broken game never leaves the run hung: it is logged and the next cycle starts at the menu.
            RecoverFromFault(fault);
            co_await timeAdapter->Delay(1000, token);
        }
    }
    onMainGameEnd_.Invoke();
    co_return true;
}

// Does the clean-up that a failed game never reached. It repeats the resets of ResetAfterGame and
// adds what a day in progress may leave behind: its subscriptions and active enemies. gameLoops_
// isn't raised, so it counts only games that reached an ending.
void VornGame::RecoverFromFault(const std::exception_ptr& fault) {
    Engine::Log::Error("VornGame: the game failed: " + Utils::ExceptionText(fault) + "; back to the menu");
    day_.Unsubscribe();
    if (EnemiesStarter* starter = enemiesStarter_.Get()) {
        starter->StopEnemies();
    }
    checkableEventsProvider->Reset();
    assetEventsProvider->Reset();
    cutsceneManager->StopCutscenes();
    startedPlayer_ = false;
}

// StartGame sets levelPlaying_, and each pass of the loop is one day. The loop ends when the lives
// run out, the game is completed or levelPlaying_ is cleared during the day. On Hard, for
// instance, a game starts with 1 life, so a day that leaves 0 ends the loop and leads to
// EndGameOver.
Engine::Task<> VornGame::PlayOneGame(Engine::CancellationToken token) {
    co_await StartGame(token);

    while (levelPlaying_) {
        // Each day gets a fresh source linked to the game's token. Cancelling the day leaves the
        // game's token untouched, so the spawn and the endings can still run with it, while
        // cancelling the game also stops the day.
        cancellationTokenSourceLevel_ = Engine::CancellationTokenSource::CreateLinkedTokenSource({token});
        co_await PlayCurrentLevel(cancellationTokenSourceLevel_.Token());
        if (settings->CurrentGameLifes() < 1 || gameCompleted_) {
            levelPlaying_ = false;
        }
        if (!levelPlaying_) {
            break;
        }
        co_await SpawnForNextDay(token);
        PlayerObject().SetActive(false);
    }

    Engine::Log::Info("current lifes: " + std::to_string(settings->CurrentGameLifes()));
    // The order sets the priority: no lives left wins over completion, and leaving for the menu is
    // what remains. With 2 lives left and gameCompleted_ false, EndBackToMenu runs.
    if (settings->CurrentGameLifes() < 1) {
        co_await EndGameOver(token);
    } else if (gameCompleted_) {
        co_await EndCompletion(token);
    } else {
        co_await EndBackToMenu(token);
    }
    ResetAfterGame();
}

Engine::Task<> VornGame::PlayCurrentLevel(Engine::CancellationToken token) {
    return day_.Play(std::move(token));
}

// Takes the player from the menu to the first spawn. The order matters: the per-game flags are
// reset first, the menu decides whether a game starts at all, the game scene is loaded before its
// objects are looked up, and StartLevel is raised only after the player has spawned.
Engine::Task<> VornGame::StartGame(Engine::CancellationToken token) {
    settings->SetIsPlaying(false);
    for (const auto& generator : passwordGenerators_) {
        if (Interaction::IPasswordGenerator* live = generator.Get()) {
            live->GeneratePassword();
        }
    }

    // Not awaited, so the menu scene starts loading while the transition is still running. Before
    // the game scene below, the transition is awaited and has finished when loading begins.
    transitionView->Show(token).Forget();
    levelPlaying_ = true;
    gameCompleted_ = false;
    settings->SetStartTraps(kStartTrapsPerGame);

    co_await sceneLoaderService->LoadScene(kMenuScene, Engine::LoadSceneMode::Single);
    transitionView->Hide(token).Forget();
    co_await mainMenu->Show(0.5f, token);

    musicController->StartPlaylist("Menu");
    musicController->FadeCurrentMusic(1.0f, 2.0f);
    PlayerObject().SetActive(false);

    bool started = co_await mainMenu->StartGame(token);
    while (!started) {
        // A closed request chose no route: no game starts, the menu asks again.
        co_await mainMenu->Show(0.5f, token);
        started = co_await mainMenu->StartGame(token);
    }

    // LoadSettings runs once per sequence, so the extra lives and the flare permission are renewed
    // here for every game.
    extraSettings->ExtraLifeSettings().SetRemainingExtraLives();
    extraSettings->FlaresSettings().SetAreFlaresAllowed(
        saveLoadService->LoadService().LoadBoolProperty(Keys::kFlares));
    onClickStartGame_.Invoke();

    musicController->FadeCurrentMusic(0.0f, 2.0f);
    Engine::Log::Info("Play button cliked!!");
    co_await transitionView->Show(2.0f, token);

    co_await sceneLoaderService->LoadScene(kGameScene, Engine::LoadSceneMode::Single);

    settings->SetIsPlaying(true);
    StartTaser(settings->StartTraps());
    onMainGameStart_.Invoke();

    FindPuzzleManagers();
    // Set before StartGame is raised, so its listeners already see the new count. With GameLifes
    // at 5, Hard still gives 1 life and the other modes give 5.
    settings->SetCurrentGameLifes(
        settings->DifficultyMode() == Zundrel::Data::DifficultyMode::Hard ? 1 : settings->GameLifes());
    gameRestarter->StartGame();

    zonesDataProvider->OnStartGame();
    if (IA::IZoneDetector* detector = player->ZoneDetector()) {
        if (Audio::IAudioZonesController* audioZones = audioZonesController_.Get()) {
            audioZones->OnStartGame(*detector);
        }
        teleportZonesController->OnStartGame(*detector);
    } else {
        Engine::Log::Error(
            "VornGame: the player has no zone detector; audio and teleport zones are not started");
    }

    // Looked up anew for each game, after the scene load, since a starter found earlier may have
    // gone with its scene.
    enemiesStarter_ = world().FindObjectOfType<EnemiesStarter>();
    if (enemiesStarter_.Get() == nullptr) {
        Engine::Log::Error("VornGame: the game scene has no EnemiesStarter; the days run without enemies");
    }
    itemsFacade->OnStartGame();
    world().settings.fog = settings->Darker();

    if (!settings->SkipIntro()) {
        co_await PlayIntroduction(token);
    }

    // The route title is shown only when the tutorial is off. A missing selector costs the title
    // alone; the game goes on.
    if (!settings->Tutorial()) {
        Engine::SceneObject* selectorObject = routeMessageSelector.Get();
        auto* selector = selectorObject != nullptr
                             ? selectorObject->GetComponent<Views::IRouteMessageSelector>()
                             : nullptr;
        if (selector != nullptr) {
            selector->SetSelectedRouteString();
            transitionView
                ->ShowTitle(localizationService->GetLocalizedText(selector->SelectedRouteString()), "", token)
                .Forget();
        } else {
            Engine::Log::Error(
                "VornGame on '" + gameObject().name +
                "': field 'routeMessageSelector' has no route-message selector; no route title");
        }
    }

    // The previous game may have left the spawn at a puzzle's position, so it is put back before
    // SpawnTransform is read.
    currentPlayerSpawn_ = originalPlayerSpawn_;
    tutorialResult_ = true;
    co_await InputController().SpawnPlayer(SpawnTransform(), true, true, token);

    gameProgressService->InitializeGame(token);
    gameRestarter->StartLevel();
    // Searched a second time because the spawn and the StartLevel listeners may have changed which
    // objects exist since the first search.
    FindPuzzleManagers();
    SetSfxVolume(kPlayingSfxVolume);
}

Engine::Task<> VornGame::PlayIntroduction(Engine::CancellationToken token) {
    static const std::string kIntroduction = "Introduction";
    // Only the first cutscene with this name has its object switched on, and this happens before
    // playback is requested.
    for (Cutscenes::ICutscene* cutscene : cutsceneManager->Cutscenes()) {
        if (cutscene != nullptr && cutscene->CutSceneName() == kIntroduction) {
            cutscene->Transform().Owner().SetActive(true);
            break;
        }
    }
    co_await timeAdapter->Delay(100);
    // The task is kept and awaited only after the fade has been launched, so the transition can
    // clear while the introduction plays.
    Engine::Task<> playback = cutsceneManager->PlayCutscene(kIntroduction, 5.0f, true, true, token);
    transitionView->Hide(2.0f, token).Forget();
    co_await playback;
    co_await transitionView->Show(1.0f, token);
    co_await timeAdapter->Delay(4000);
    cutsceneManager->StopCutscene(kIntroduction);
}

// Chooses where and how the player begins the next day. Without a puzzle manager the current spawn
// is used again, standing up and visible flags both true. Otherwise a puzzle is shown first and
// then asked for its player position and the two flags.
Engine::Task<> VornGame::SpawnForNextDay(Engine::CancellationToken token) {
    Puzzles::IDayStartPuzzleManager* manager = firstPuzzleManager_.Get();
    if (manager == nullptr) {
        co_await InputController().SpawnPlayer(SpawnTransform(), true, true, token);
        co_return;
    }
    if (settings->Tutorial()) {
        manager->ShowTutorialPuzzle();
    } else {
        if (Puzzles::IFirstPuzzlesStateChecker* checker = firstPuzlesChecker_.Get()) {
            // Runs before the random puzzle is shown, so that the check of completed puzzles comes
            // ahead of the choice.
            checker->CheckCompletedPuzles();
        }
        manager->ShowRandomPuzzle();
    }
    Engine::Transform* puzzlePoint = manager->PlayerPuzzleTransform();
    if (puzzlePoint != nullptr) {
        // This stays in force for later days as well, until another puzzle supplies a position or
        // a new game resets it.
        currentPlayerSpawn_ = &puzzlePoint->Owner();
    } else {
        Engine::Log::Error("VornGame: the starting-room puzzle has no player transform; the spawn stays");
    }
    co_await InputController().SpawnPlayer(SpawnTransform(), manager->PuzzlePlayerBeginStandingUp(),
                                           manager->PlayerIsVisible(), token);
}

// Raises the end events first, then plays the cutscene and the game-over screen. A missing
// provider or view is logged and its step skipped, so the game still reaches ResetAfterGame.
Engine::Task<> VornGame::EndGameOver(Engine::CancellationToken token) {
    gameRestarter->EndGame();
    onGameOver_.Invoke();
    SetSfxVolume(kSilencedSfxVolume);

    co_await transitionView->Show(2.0f, token);
    PlayerObject().SetActive(false);
    co_await timeAdapter->Delay(500, token);
    co_await transitionView->Hide(1.0f, token);

    if (Vorn::Code::Providers::CutScenesProvider* provider = cutScenesProvider.Get()) {
        Engine::Task<> cutscene = provider->GetSelectedCutscene(5.0f, true, false, token);
        // The provider may hand back an empty task, which must not be awaited.
        if (cutscene.IsValid()) {
            co_await cutscene;
        }
    } else {
        Engine::Log::Error("VornGame on '" + gameObject().name +
                           "': field 'cutScenesProvider' is not set; no game-over cutscene plays");
    }

    auto* gameOverView = ViewExtensions::GetFirstViewOfType<Views::IGameOverUIView>(canvasRoot->GameViews());
    if (gameOverView != nullptr) {
        co_await gameOverView->Show(token);
        co_await timeAdapter->Delay(9000, token);
    } else {
        Engine::Log::Error(
            "VornGame: no IGameOverUIView among the game views; the game-over screen is skipped");
    }
    // The provider picked the cutscene, so its name isn't known here and the manager is asked for
    // the last one played.
    cutsceneManager->StopCutscene(cutsceneManager->LastCutscenePlayedName());
    if (gameOverView != nullptr) {
        // Not awaited, so the next round can begin while the view is still hiding.
        gameOverView->Hide(token).Forget();
    }
}

Engine::Task<> VornGame::EndCompletion(Engine::CancellationToken token) {
    SetSfxVolume(kSilencedSfxVolume);
    co_await transitionView->Show(1.0f, token);

    gameRestarter->EndGame();
    routeManager->SetMaxDifficultyAchieved(routeManager->CurrentRoute(),
                                           static_cast<int>(settings->DifficultyMode()));
    PlayerObject().SetActive(false);

    // Two events can complete a game, and this one tells them apart: achieved means "Final1",
    // otherwise "Final2". It has to be read before ResetAfterGame resets the events provider.
    const bool firstEnding = checkableEventsProvider->GetCheckableEvent("GameCompleted")->Achieved();
    const std::string finalCutscene = firstEnding ? "Final1" : "Final2";
    Engine::Task<> playback =
        cutsceneManager->PlayCutscene(finalCutscene, firstEnding ? 0.0f : 4.0f, true, false, token);
    co_await transitionView->Hide(0.5f, token);
    co_await playback;

    auto* completeView =
        ViewExtensions::GetFirstViewOfType<Views::ICompleteGameUIView>(canvasRoot->GameViews());
    if (completeView != nullptr) {
        completeView->Show(token).Forget();
        const bool hard = settings->DifficultyMode() == Zundrel::Data::DifficultyMode::Hard;
        co_await completeView->ShowGameComplete(hard ? "" : "endgame_ui_text_challenge", token);
    } else {
        Engine::Log::Error(
            "VornGame: no ICompleteGameUIView among the game views; the completion screen is skipped");
    }

    co_await transitionView->Show(token);
    // Stopped only after the transition has been shown in full, and by the same name that was
    // chosen above.
    cutsceneManager->StopCutscene(finalCutscene);
    onMainGameTotalCompleted_.Invoke();
}

// Leaves no screen of its own: it ends the game behind the transition, and the next round's
// StartGame loads the menu scene.
Engine::Task<> VornGame::EndBackToMenu(Engine::CancellationToken token) {
    Engine::Log::Info("Show transition to back to menu");
    co_await transitionView->Show(2.0f, token);
    gameRestarter->EndGame();
    PlayerObject().SetActive(false);
}

// Runs after all three endings but not after a fault, where RecoverFromFault takes over. State
// that must not carry into the next game should be reset in both places.
void VornGame::ResetAfterGame() {
    // Also after a game over: the next game's first day achieves "PlayerStart" and sets the taser up.
    startedPlayer_ = false;
    checkableEventsProvider->Reset();
    assetEventsProvider->Reset();
    ++gameLoops_;
    cutsceneManager->StopCutscenes();
}

Engine::SceneObject& VornGame::PlayerObject() const {
    return player->PlayerTransform().Owner();
}

void VornGame::SetSfxVolume(float value) {
    // The mixer wrapper is owned here and stays in scope while the pointer taken from it is used.
    // Without a wrapper or a mixer the volume is left as it is.
    std::unique_ptr<Audio::IGetMixer> mixer = audioProvider->GetSfxMixer();
    if (Engine::AudioMixer* sfx = mixer != nullptr ? mixer->mixerResult() : nullptr) {
        sfx->SetFloat(kSfxParameter, value);
    }
}

// Either search may find nothing; the references then read as null, and SpawnForNextDay checks
// both before use.
void VornGame::FindPuzzleManagers() {
    firstPuzzleManager_ = Engine::InterfaceRef(world().FindObjectOfType<Puzzles::IDayStartPuzzleManager>());
    firstPuzlesChecker_ =
        Engine::InterfaceRef(world().FindObjectOfType<Puzzles::IFirstPuzzlesStateChecker>());
}

Input::IPlayerInputController& VornGame::InputController() const {
    Input::IPlayerInputController* controller = playerInputController_.Get();
    // Thrown during a game, this ends up in the fault handling of PlayGameSequence, which logs it
    // and starts the next round.
    if (controller == nullptr) {
        throw std::runtime_error("VornGame on '" + gameObject().name +
                                 "': no IPlayerInputController on the same object");
    }
    return *controller;
}

// Reads the current spawn through its reference on each call, so an object destroyed in the
// meantime gives a clear error instead of a dangling transform.
Engine::Transform& VornGame::SpawnTransform() const {
    Engine::SceneObject* spawn = currentPlayerSpawn_.Get();
    if (spawn == nullptr) {
        throw std::runtime_error("VornGame on '" + gameObject().name +
                                 "': field 'playerSpawnTransform' refers to no object");
    }
    return spawn->transform();
}

void VornGame::StartTaser(int charges) {
    // Searches the player's children too; a player without a taser manager is accepted and nothing
    // is set up.
    if (auto* taser = PlayerObject().GetComponentInChildren<Player::ITaserManager>()) {
        taser->OnStartGame(charges);
    }
}

}  // namespace Zundrel::Game
