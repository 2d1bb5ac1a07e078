#pragma once

#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/SplashScreen.h"
#include "game/flow/interface/ZundrelGame.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Game {

// The first scene's starter: once the services are injected it survives scene loads, starts analytics,
// races the splash against 5000 ms of real time, starts the adverts and hands over to the game for the
// rest of the run.
class GameLauncher final : public Engine::Component {
public:
    static constexpr int kSplashLimitMilliseconds = 5000;

    Engine::Ref<ZundrelGame> gameToLaunch;
    Engine::Ref<Environment::SplashScreen> splashScreen;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameToLaunch", &GameLauncher::gameToLaunch);
        f.Field("splashScreen", &GameLauncher::splashScreen);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GameLauncher::ctProvider);
        f.Inject(&GameLauncher::analyticsService);
        f.Inject(&GameLauncher::adsService);
    }

    void Start() override;
    void OnDestroy() override;

    // The launch sequence, up to the end of the game.
    Engine::Task<> LaunchGame(Engine::CancellationToken token);

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Services::IAnalyticsService* analyticsService = nullptr;  // injected
    Services::IAdsService* adsService = nullptr;              // injected

private:
    Engine::Task<> SplashTimeLimit(Engine::CancellationToken token);
    Engine::Task<> PlayGame(Engine::CancellationToken token);
    void OnSplashStarted();
    void OnSplashFinished();
    void UnsubscribeFromSplash();
    bool HasServices() const;

    std::optional<Engine::TaskCompletionSource<bool>> tcs_;  // while the splash race runs
    Engine::Ref<Environment::SplashScreen> subscribed_;      // the splash whose events reach the handlers
};

// Registers GameLauncher (and its injections) for scene files.
void RegisterGameFlowLauncherTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game
