#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ISettings.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IHUD.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Engine {
class Camera;
}

namespace Zundrel::Game::Player {

// The icons over the interactables near the player. Each frame, for every HUD inside the player's
// detection sphere: shown when it may be used, lies well inside the view, and nothing stands between the
// camera and it; faded by nearness. Switched off entirely by the interaction-preview setting.
class ItemsInteractorPreview final : public Engine::Component, public IItemsInteractorPreview {
public:
    static constexpr const char* kDetectorName = "InteractableHudsDetector";
    static constexpr float kViewportMargin = 0.05f;

    // The icon object copied for each HUD: a HUD view with an image and a canvas group.
    Engine::AssetRef<Engine::Template> hudTemplate;
    // Layers of the line-of-sight test: "HUD" and the walls that hide icons.
    uint32_t checkCollisionLayer = 0;
    std::shared_ptr<const Engine::Sprite> defaultIcon;
    // Opacity by nearness (0 at the preview distance, 1 at the camera).
    Engine::AnimationCurve opacityByDistance = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float defaultPreviewDistance = 3.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hudTemplate", &ItemsInteractorPreview::hudTemplate);
        f.Field("checkCollisionLayer", &ItemsInteractorPreview::checkCollisionLayer);
        f.Field("defaultIcon", &ItemsInteractorPreview::defaultIcon);
        f.Field("opacityByDistance", &ItemsInteractorPreview::opacityByDistance);
        f.Field("defaultPreviewDistance", &ItemsInteractorPreview::defaultPreviewDistance);
    }

    void Inject(Views::ICanvasRoot* canvas, IPlayer* player, Zundrel::Data::ISettings* settings,
                IGameRestarter* gameRestarter, Utils::ICancellationTokenProvider* cancellationTokenProvider);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<IInteractableHUD*>& AllInteractableHuds() const override { return all_; }
    const std::vector<IInteractableHUD*>& CurrentInteractableHuds() const override { return current_; }
    void AddNewInteractable(IInteractableHUD* interactableHUD,
                            std::shared_ptr<const Engine::Sprite> icon) override;
    void RemoveInteractable(IInteractableHUD* interactableHUD) override;
    Engine::Event<IInteractableHUD*>& OnAddInteractable() override { return onAdd_; }
    Engine::Event<IInteractableHUD*>& OnRemoveInteractable() override { return onRemove_; }
    float PreviewDistance() const override;
    void SetPreviewDistance(float value) override;
    void Begin() override;
    void Stop() override;

    Engine::SphereCollider* DetectionCollider() const { return detectionCollider_.Get(); }
    bool CanPreview() const { return canPreview_; }

private:
    struct Subscription {
        IInteractableHUD* hud;
        Engine::EventHandle enter;
        Engine::EventHandle exit;
    };

    void OnHudEnter(IInteractableHUD* hud);
    void OnHudExit(IInteractableHUD* hud);
    void OnEndGame();
    void Unsubscribe(IInteractableHUD* hud);
    void UnsubscribeAll();
    IHUD* MakeIcon(const std::shared_ptr<const Engine::Sprite>& icon);
    // Whether a HUD that needs an interactable may show now.
    bool CanBeUsed(IInteractableHUD& hud) const;
    bool InLineOfSight(const Engine::Camera& camera, IInteractableHUD& hud) const;
    void UpdateHud(const Engine::Camera& camera, IInteractableHUD& hud, Engine::CancellationToken token);
    Engine::CancellationToken Token() const;

    Views::ICanvasRoot* canvasRoot_ = nullptr;
    Engine::InterfaceRef<IPlayer> player_;  // the player may live in a scene that goes before the preview
    Zundrel::Data::ISettings* settings_ = nullptr;
    IGameRestarter* gameRestarter_ = nullptr;
    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;
    Engine::InterfaceRef<IPlayerCamera> playerCamera_;
    Engine::Ref<Engine::SphereCollider> detectionCollider_;
    std::vector<IInteractableHUD*> all_;
    std::vector<IInteractableHUD*> current_;
    std::vector<Subscription> subscriptions_;
    Engine::Event<IInteractableHUD*> onAdd_;
    Engine::Event<IInteractableHUD*> onRemove_;
    Engine::EventHandle endGameHandle_;
    // A restarter destroyed first (at the end of a run) is not touched.
    Engine::InterfaceRef<IGameRestarter> subscribedRestarter_;
    bool canPreview_ = false;
    bool reportedNoIconParent_ = false;
};

}  // namespace Zundrel::Game::Player
