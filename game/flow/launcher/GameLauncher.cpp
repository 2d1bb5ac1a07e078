/*
 * Runs the start-up sequence: services, splash screen, then the game. Start checks the services
 * and sets LaunchGame going without awaiting it; LaunchGame waits until the splash reports its end
 * or a time limit passes, then starts the ads and awaits the game. The splash's events and the
 * waiting coroutine meet in tcs_, which is dropped once the wait is over. The splash is remembered
 * in subscribed_, so that its handlers can be removed even when the launcher is destroyed early.
 */
#include "game/flow/launcher/GameLauncher.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAny.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "foundation/interface/ExceptionText.h"

namespace Zundrel::Game {

void GameLauncher::Start() {
    // LaunchGame uses this object's members after each of its waits, so the object has to outlive
    // scene changes.
    world().DontDestroyOnLoad(gameObject());
    if (!HasServices()) {
        return;
    }
    analyticsService->Initialize();
    LaunchGame(ctProvider->GetToken()).Forget();
}

void GameLauncher::OnDestroy() {
    // The handlers are bound to this object, so they must be off the splash before it goes.
    UnsubscribeFromSplash();
}

Engine::Task<> GameLauncher::LaunchGame(Engine::CancellationToken token) {
    tcs_.emplace();
    Engine::Task<bool> splashEnd = tcs_->GetTask();
    Engine::Task<> limit = SplashTimeLimit(token);

    Environment::SplashScreen* splash = splashScreen.Get();
    if (splash != nullptr) {
        // Subscribed before Play is called, so that a splash that starts or even ends inside Play
        // is still noticed.
        splash->OnSplashFinished.Add(this, &GameLauncher::OnSplashFinished);
        splash->OnSplashStarted.Add(this, &GameLauncher::OnSplashStarted);
        subscribed_ = splash;
    } else {
        Engine::Log::Error("GameLauncher on '" + gameObject().name +
                           "': field 'splashScreen' refers to no splash screen; the splash is skipped");
    }
    analyticsService->SimpleEvent("StartSession");
    if (splash != nullptr) {
        splash->Play();
        co_await Engine::WhenAny(splashEnd, limit);
    }
    // Looked up again through subscribed_, because the splash may have been destroyed during the
    // wait and the local pointer would then dangle.
    if (Environment::SplashScreen* current = subscribed_.Get()) {
        current->OnSplashFinished.Remove(this, &GameLauncher::OnSplashFinished);
    }
    // An empty tcs_ tells OnSplashFinished that the launch has moved on.
    tcs_.reset();

    adsService->Initialize();
    co_await PlayGame(token);
    // Reached after a failed or cancelled game too, since PlayGame logs a faulted or cancelled
    // sequence and returns normally. Work still running on this token is told to stop only now.
    ctProvider->CancelToken();
}

Engine::Task<> GameLauncher::SplashTimeLimit(Engine::CancellationToken token) {
    // Real time: the limit runs on while the game is paused; a cancelled token just ends it.
    co_await Engine::DelayRealtime(std::chrono::milliseconds(kSplashLimitMilliseconds), std::move(token))
        .SuppressCancellationThrow();
}

Engine::Task<> GameLauncher::PlayGame(Engine::CancellationToken token) {
    ZundrelGame* game = gameToLaunch.Get();
    if (game == nullptr) {
        Engine::Log::Error("GameLauncher on '" + gameObject().name +
                           "': field 'gameToLaunch' refers to no game");
        co_return;
    }
    // The game may be gone when its task ends (its object destroyed): only its name is used afterwards.
    const std::string name = game->gameObject().name;
    Engine::Log::Info("GameLauncher: PlayGameSequence of '" + name + "'");
    Engine::Task<bool> sequence = game->PlayGameSequence(token);
    // Only waits for the end; how the game ended is read from the task's state below, and its bool
    // result is not used.
    co_await sequence.Completion();
    if (sequence.IsFaulted()) {
        // Nobody awaits the launch: the fault is reported here, not lost.
        Engine::Log::Error("GameLauncher: the game '" + name +
                           "' failed: " + Utils::ExceptionText(sequence.Exception()));
    } else if (sequence.IsCanceled()) {
        Engine::Log::Info("GameLauncher: the game '" + name + "' was cancelled");
    }
}

void GameLauncher::OnSplashStarted() {
    if (Environment::SplashScreen* splash = subscribed_.Get()) {
        // Removes itself on the first call, so a splash that starts again does not send the event
        // twice.
        splash->OnSplashStarted.Remove(this, &GameLauncher::OnSplashStarted);
    }
    analyticsService->SimpleEvent("GameStart_SplashScreenStart");
}

void GameLauncher::OnSplashFinished() {
    // A splash that ends after the time limit won the race sends nothing.
    if (tcs_.has_value() && !tcs_->IsCompleted()) {
        analyticsService->SimpleEvent("GameStart_SplashScreenEnd");
        // The launch resumes inside TrySetResult and drops tcs_: complete through a copy.
        Engine::TaskCompletionSource<bool> tcs = *tcs_;
        tcs.TrySetResult(true);
    }
}

void GameLauncher::UnsubscribeFromSplash() {
    if (Environment::SplashScreen* splash = subscribed_.Get()) {
        splash->OnSplashFinished.Remove(this, &GameLauncher::OnSplashFinished);
        splash->OnSplashStarted.Remove(this, &GameLauncher::OnSplashStarted);
    }
    // Cleared so that a further call finds nothing to remove.
    subscribed_ = nullptr;
}

bool GameLauncher::HasServices() const {
    // Picks the first missing service only: with both analytics and ads absent, the log names
    // IAnalyticsService.
    const char* missing = ctProvider == nullptr         ? "ICancellationTokenProvider"
                          : analyticsService == nullptr ? "IAnalyticsService"
                          : adsService == nullptr       ? "IAdsService"
                                                        : nullptr;
    if (missing != nullptr) {
        Engine::Log::Error("GameLauncher on '" + gameObject().name + "': no " + missing +
                           " was injected; the game is not launched");
    }
    return missing == nullptr;
}

void RegisterGameFlowLauncherTypes(Engine::TypeRegistry& registry) {
    // Registered as injectable because the launch depends on services that HasServices expects to
    // have been injected.
    Engine::RegisterInjectableComponent<GameLauncher>(registry, "GameLauncher");
}

}  // namespace Zundrel::Game
