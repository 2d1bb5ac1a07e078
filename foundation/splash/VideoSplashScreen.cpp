/*
 * Drives a video player through its events. Play adds three handlers and asks for preparation,
 * LogoIsPrepared starts playback, and the end of the clip, an error or an absent player all lead
 * to OnEndSplash. The player that holds the handlers is remembered apart from vp, so they can be
 * removed even if vp has changed since.
 */
#include "foundation/splash/VideoSplashScreen.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Environment {

void VideoSplashScreen::Play() {
    Engine::VideoPlayer* player = vp.Get();
    if (player == nullptr) {
        // Nothing to show: end at once rather than keep the launcher waiting for its time limit.
        Engine::Log::Warning("VideoSplashScreen on '" + gameObject().name +
                             "': field 'vp' refers to no video player");
        OnEndSplash();
        return;
    }
    // Without this, a second Play would add the handlers twice and announce the start and the end
    // twice.
    Unsubscribe();
    player->loopPointReached.Add(this, &VideoSplashScreen::EndReached);
    player->errorReceived.Add(this, &VideoSplashScreen::OnErrorReceived);
    player->prepareCompleted.Add(this, &VideoSplashScreen::LogoIsPrepared);
    subscribed_ = player;
    // Comes after the handlers are added, so that no event of the preparation is missed.
    player->Prepare();
}

void VideoSplashScreen::LogoIsPrepared(Engine::VideoPlayer& videoPlayer) {
    // Raised here and not in Play, so listeners hear of the start only once the clip is ready.
    OnSplashStarted.Invoke();
    videoPlayer.Play();
}

void VideoSplashScreen::EndReached(Engine::VideoPlayer&) {
    OnEndSplash();
}

void VideoSplashScreen::OnErrorReceived(Engine::VideoPlayer&, std::string_view message) {
    Engine::Log::Warning("[VideoPlayer] Play Movie Error: " + std::string(message));
    OnEndSplash();
}

void VideoSplashScreen::OnEndSplash() {
    // Listeners run while the object is still active; it is hidden only afterwards.
    OnSplashFinished.Invoke();
    gameObject().SetActive(false);
    Unsubscribe();
}

void VideoSplashScreen::OnDestroy() {
    Unsubscribe();
}

void VideoSplashScreen::Unsubscribe() {
    // The player may have gone first (another object); the weak reference tells.
    if (Engine::VideoPlayer* player = subscribed_.Get()) {
        player->loopPointReached.Remove(this, &VideoSplashScreen::EndReached);
        player->errorReceived.Remove(this, &VideoSplashScreen::OnErrorReceived);
        player->prepareCompleted.Remove(this, &VideoSplashScreen::LogoIsPrepared);
    }
    // Clearing the reference makes a repeated call do nothing, as when OnDestroy follows
    // OnEndSplash.
    subscribed_ = nullptr;
}

void RegisterFoundationSplashTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<VideoSplashScreen>("VideoSplashScreen");
}

}  // namespace Zundrel::Game::Environment
