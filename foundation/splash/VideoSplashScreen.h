#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/interface/SplashScreen.h"

namespace Zundrel::Game::Environment {

// Plays the splash video once, tells when it really starts and when it is over, then hides itself.
class VideoSplashScreen final : public SplashScreen {
public:
    Engine::Ref<Engine::VideoPlayer> vp;  // holds the splash clip

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("vp", &VideoSplashScreen::vp);
    }

    void Play() override;
    void OnDestroy() override;

    void LogoIsPrepared(Engine::VideoPlayer& videoPlayer);
    void EndReached(Engine::VideoPlayer& videoPlayer);
    void OnErrorReceived(Engine::VideoPlayer& videoPlayer, std::string_view message);
    void OnEndSplash();

private:
    void Unsubscribe();

    Engine::Ref<Engine::VideoPlayer> subscribed_;  // the player whose events reach the handlers
};

// Registers VideoSplashScreen for scene files.
void RegisterFoundationSplashTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Environment
