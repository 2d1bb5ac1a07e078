/*
 * Drives a banner from the player's zone changes. Start attaches to the game's start and end
 * events, and OnStartGame attaches to the player's zone detector. A new zone name flows through
 * OnPlayerEnterZone into ShowLocation, which unfolds the text and starts a countdown that Update
 * runs down before folding it again. Folding and unfolding share one tween, so a new one replaces
 * the one running.
 */
#include "ui/hud/status/ScenarioLocationView.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Views {

Engine::CancellationToken ScenarioLocationView::AppToken() const {
    return ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken{};
}

Game::IA::IZoneDetector* ScenarioLocationView::Detector() const {
    Game::Player::IPlayer* avatar = playerRef_.Get();
    return avatar != nullptr ? avatar->ZoneDetector() : nullptr;
}

void ScenarioLocationView::Start() {
    View::Start();
    // The injected pointers are wrapped once here; later code goes through these references, which
    // read null when the component has gone.
    restarter_.Reset(gameRestarter_);
    playerRef_.Reset(player_);
    if (Game::IGameRestarter* restarter = restarter_.Get()) {
        startGameHandle_ = restarter->OnStartGame().Add([this] { OnStartGame(); });
        endGameHandle_ = restarter->OnEndGame().Add([this] { OnEndGame(); });
    }
    // Called directly as well as by the event, since the game may already have started by the time
    // the banner does.
    OnStartGame();
    ShowFirstTime().Forget();
}

void ScenarioLocationView::OnDestroy() {
    if (Game::IGameRestarter* restarter = restarter_.Get()) {
        restarter->OnStartGame().Remove(startGameHandle_);
        restarter->OnEndGame().Remove(endGameHandle_);
    }
    // Also takes the zone handler off the detector, which would otherwise call into a destroyed
    // banner.
    OnEndGame();
    textAnimSequence_.Kill();
    View::OnDestroy();
}

void ScenarioLocationView::OnStartGame() {
    Game::IA::IZoneDetector* detector = Detector();
    // Once per detector: the first game's start comes after the banner's own first call.
    if (detector == nullptr || detector == listenedDetector_.Get()) {
        return;
    }
    // Leaves the earlier detector first, because zoneHandle_ can hold just one subscription.
    OnEndGame();
    zoneHandle_ = detector->OnEnterZone().Add(
        [this](Game::Scene::ILocationTrigger* zone, Engine::CancellationToken token) {
            OnPlayerEnterZone(zone, std::move(token));
        });
    listenedDetector_.Reset(detector);
}

void ScenarioLocationView::OnEndGame() {
    if (Game::IA::IZoneDetector* detector = listenedDetector_.Get()) {
        detector->OnEnterZone().Remove(zoneHandle_);
    }
    listenedDetector_.Reset();
    zoneHandle_ = {};
}

void ScenarioLocationView::OnPlayerEnterZone(Game::Scene::ILocationTrigger* zoneTrigger,
                                             Engine::CancellationToken) {
    Engine::Text* text = textMeshLocation.Get();
    if (zoneTrigger == nullptr || text == nullptr) {
        return;
    }
    const std::string name = zoneTrigger->LocationName();
    // Walking back into the area already named does not unfold the banner again or record another
    // trace.
    if (text->text == name) {
        return;
    }
    text->text = name;
    Engine::Trace::Record("location", "banner", {{"location", name}});
    if (Engine::Image* picture = imageLocation.Get()) {
        // The zone keeps its sprite alive; the image only points at it.
        picture->SetSprite(Engine::AssetRef<Engine::Sprite>(std::shared_ptr<const Engine::Sprite>(),
                                                            zoneTrigger->LocationSprite()));
        picture->preserveAspect = true;
    }
    ShowLocation().Forget();
}

Engine::Task<> ScenarioLocationView::ShowFirstTime() {
    const Engine::Ref<ScenarioLocationView> self(this);
    co_await Show(AppToken());
    if (self) {
        co_await HideText();
    }
}

Engine::Task<> ScenarioLocationView::ShowLocation() {
    // A missing or dead player leaves the banner folded, though the text and picture have already
    // changed.
    if (playerRef_.Get() == nullptr || !playerRef_->Alive()) {
        co_return;
    }
    // The view can be destroyed during an await, so members are touched afterwards only if self
    // still holds.
    const Engine::Ref<ScenarioLocationView> self(this);
    if (!Visible()) {
        co_await Show(AppToken());
        if (!self) {
            co_return;
        }
    }
    co_await ShowText();
    if (self) {
        // Set after the unfolding ends, so the 0.2 seconds it takes do not count towards
        // timeToHide.
        currentTimeToHide_ = timeToHide;
    }
}

void ScenarioLocationView::Update() {
    if (currentTimeToHide_ <= 0.0f) {
        return;
    }
    currentTimeToHide_ -= world().clock.deltaTime;
    // True just once per countdown: with 0.01 left and a frame of 0.016 it falls to -0.006 and
    // folds, and the check above returns from the next frame on.
    if (currentTimeToHide_ <= 0.0f) {
        HideText().Forget();
    }
}

void ScenarioLocationView::HideLocation() {
    currentTimeToHide_ = 0.0f;
    HideText().Forget();
}

Engine::Task<> ScenarioLocationView::ShowText() {
    return ScaleText(1.0f);
}

Engine::Task<> ScenarioLocationView::HideText() {
    return ScaleText(0.0f);
}

Engine::Task<> ScenarioLocationView::ScaleText(float scale) {
    // Stops the opposite movement first, so two tweens never pull the same scale.
    textAnimSequence_.Kill();
    Engine::CanvasGroup* group = textGroup.Get();
    Engine::TweenManager* tweens = Tweens();
    if (group == nullptr || tweens == nullptr) {
        return Engine::CompletedTask();
    }
    textAnimSequence_ = tweens->ScaleX(group->transform(), scale, 0.2f);
    textAnimSequence_.SetUpdate(GamePaused());
    return Utils::Extensions::DOAsync(textAnimSequence_, {});
}

}  // namespace Zundrel::Views
