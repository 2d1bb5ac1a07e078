#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// The banner that names the area the player walks into: it unfolds with the area's name and picture,
// stays for timeToHide seconds of game time, then folds back to the picture alone.
class ScenarioLocationView final : public View {
public:
    Engine::Ref<Engine::Text> textMeshLocation;
    Engine::Ref<Engine::CanvasGroup> textGroup;  // the part that unfolds horizontally
    Engine::Ref<Engine::Image> imageLocation;
    float timeToHide = 3.5f;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("textMeshLocation", &ScenarioLocationView::textMeshLocation);
        f.Field("textGroup", &ScenarioLocationView::textGroup);
        f.Field("imageLocation", &ScenarioLocationView::imageLocation);
        f.Field("timeToHide", &ScenarioLocationView::timeToHide, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&ScenarioLocationView::gameRestarter_);
        f.Inject(&ScenarioLocationView::player_);
        f.Inject(&ScenarioLocationView::ctProvider_);
    }

    // Stops the countdown and folds the name away.
    void HideLocation();
    float CurrentTimeToHide() const { return currentTimeToHide_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartGame();
    void OnEndGame();
    void OnPlayerEnterZone(Game::Scene::ILocationTrigger* zoneTrigger, Engine::CancellationToken token);
    Engine::Task<> ShowFirstTime();
    Engine::Task<> ShowLocation();
    Engine::Task<> ShowText();
    Engine::Task<> HideText();
    Engine::Task<> ScaleText(float scale);
    Engine::CancellationToken AppToken() const;
    Game::IA::IZoneDetector* Detector() const;

    Game::IGameRestarter* gameRestarter_ = nullptr;            // injected
    Game::Player::IPlayer* player_ = nullptr;                  // injected
    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;  // injected
    float currentTimeToHide_ = 0.0f;                           // seconds left, in game time
    Engine::Tween textAnimSequence_;                           // the running fold or unfold
    Engine::EventHandle startGameHandle_, endGameHandle_, zoneHandle_;
    // The services and the detector as held across frames: each reads null once its component is gone.
    Engine::InterfaceRef<Game::IGameRestarter> restarter_;
    Engine::InterfaceRef<Game::Player::IPlayer> playerRef_;
    Engine::InterfaceRef<Game::IA::IZoneDetector> listenedDetector_;  // the detector zoneHandle_ is on
};

}  // namespace Zundrel::Views
