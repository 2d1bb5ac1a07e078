#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "ui/framework/interface/IImageSwapperView.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/ICurrentCharacterView.h"
#include "ui/hud/interface/IRadarView.h"
#include "ui/hud/interface/IStunPlayer2DEffectView.h"
#include "ui/hud/interface/IThroughtImagePlayerVisionView.h"

namespace Zundrel::Views {

class ScenarioLocationView;

// The radar panel: the target's name, its distance and an arrow up or down; the radars drive it each
// frame while a radar hint runs.
class RadarView final : public View, public IRadarView {
public:
    Engine::Ref<Engine::Text> textDistance;
    Engine::Ref<Engine::Text> textElementName;
    Engine::Ref<Engine::Image> arrowImage;
    Engine::AssetRef<Engine::Sprite> upArrow;
    Engine::AssetRef<Engine::Sprite> downArrow;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("textDistance", &RadarView::textDistance);
        f.Field("textElementName", &RadarView::textElementName);
        f.Field("arrowImage", &RadarView::arrowImage);
        f.Field("upArrow", &RadarView::upArrow);
        f.Field("downArrow", &RadarView::downArrow);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&RadarView::localizationService);
    }

    void HideDistance() override;
    void HideHighIcon() override;
    void SetDistance(float meters) override;
    void SetDownIcon() override;
    void SetElementName(const std::string& elementName) override;
    void SetUpIcon() override;

    // Empties the distance and hides the arrow.
    void Start() override;

    Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
};

// The overlay while the player is knocked down: a random subset of its pieces, until the player breaks
// free or a new level starts. One at a time.
class StunPlayer2DEffectView final : public View, public IStunPlayer2DEffectView {
public:
    using View::Show;

    Engine::Ref<View> gameInputCatchedView;  // its hiding is the player breaking free
    std::vector<Engine::Ref<Engine::Image>> images;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("gameInputCatchedView", &StunPlayer2DEffectView::gameInputCatchedView);
        f.Field("images", &StunPlayer2DEffectView::images);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&StunPlayer2DEffectView::gameRestarter);
    }

    // Ends once the overlay has hidden again; a call while it shows ends at once.
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;
    bool Showing() const { return showing_; }

    Game::IGameRestarter* gameRestarter = nullptr;  // injected

private:
    Engine::Task<> ShowUntilFree(Engine::CancellationToken cancellationToken);
    // Each piece shows with probability 0.7.
    void RandomizeImages();

    bool showing_ = false;
};

// A full-screen picture of what the player sees through an item held up to the eyes.
class ThroughtImagePlayerVisionView final : public View, public IThroughtImagePlayerVisionView {
public:
    using View::Show;

    Engine::Ref<Engine::Image> image;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("image", &ThroughtImagePlayerVisionView::image);
    }

    // The sprite, when given, becomes the image's; then the view shows.
    Engine::Task<> Show(std::shared_ptr<const Engine::Sprite> sprite,
                        Engine::CancellationToken cancellationToken) override;
};

// The portrait of the current character, shown and hidden with the location banner.
class CurrentCharacterView final : public ImageSwapperView, public ICurrentCharacterView {
public:
    Engine::Ref<ScenarioLocationView> scenarioLocationView;

    template <class F>
    static void DeclareFields(F& f) {
        ImageSwapperView::DeclareFields(f);
        f.Field("scenarioLocationView", &CurrentCharacterView::scenarioLocationView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&CurrentCharacterView::ctProvider);
    }

    void SwapImageSprite(Engine::AssetRef<Engine::Sprite> newSprite) override {
        ImageSwapperView::SwapImageSprite(std::move(newSprite));
    }

    void Start() override;
    void OnDestroy() override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void ShowCurrentCharacter();
    void HideCurrentCharacter();

    Engine::EventHandle shownHandle_;
    Engine::EventHandle hiddenHandle_;
};

}  // namespace Zundrel::Views
