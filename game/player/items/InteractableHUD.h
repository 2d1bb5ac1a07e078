#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiAssets.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IHUD.h"
#include "game/player/interface/IInteractableHUD.h"
#include "game/player/interface/IInteractableHUDIcon.h"
#include "game/player/interface/IItemsInteractorPreview.h"

namespace Zundrel::Game::Player {

// The invisible body of one interactable icon, placed on or near the object it marks. It reports the
// player's detection volume coming and going; the layer set-up lets only that volume touch "HUD" bodies.
class InteractableHUD final : public Engine::Component, public IInteractableHUD {
public:
    static constexpr const char* kLayer = "HUD";

    // Places itself at the offset from its parent, goes to the "HUD" layer and registers with the preview.
    void Initialize(IItemsInteractorPreview* itemsPreview, std::shared_ptr<const Engine::Sprite> icon,
                    Interaction::ISelectable* selectable, bool localOffset, Engine::Vector3 offset,
                    bool displayHUDSinceStart, bool needsInteraction);
    // A new icon; registers again when no screen icon was made yet.
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite, IItemsInteractorPreview* itemsPreview);

    bool Enabled() const override { return previewEnabled_; }
    void SetEnabled(bool value) override { previewEnabled_ = value; }
    bool NeedsInteractable() const override { return needsInteractable_; }
    void SetNeedsInteractable(bool value) override { needsInteractable_ = value; }
    std::shared_ptr<const Engine::Sprite> Icon() const override { return icon_; }
    Engine::Transform& Transform() const override { return transform(); }
    Engine::Collider* Collider() const override { return col_.Get(); }
    IHUD* Hud() const override { return hud_.Get(); }
    Interaction::ISelectable* Selectable() const override { return selectable_.Get(); }
    Engine::Event<IInteractableHUD*>& OnEnterInteractZone() override { return onEnter_; }
    Engine::Event<IInteractableHUD*>& OnExitInteractZone() override { return onExit_; }
    void SetHUD(IHUD* hud) override { hud_.Reset(hud); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    Engine::Event<IInteractableHUD*> onEnter_;
    Engine::Event<IInteractableHUD*> onExit_;
    Engine::InterfaceRef<IHUD> hud_;
    std::shared_ptr<const Engine::Sprite> icon_;
    Engine::InterfaceRef<Interaction::ISelectable> selectable_;
    Engine::Ref<Engine::Collider> col_;
    bool previewEnabled_ = true;
    bool needsInteractable_ = true;
    Engine::InterfaceRef<IItemsInteractorPreview> interactionPreview_;
};

// Makes one interactable icon for its object when first enabled or started.
class AddInteractableHUD final : public Engine::Component, public IInteractableHUDIcon {
public:
    // Anchor of the icon; none: this object.
    Engine::Ref<Engine::SceneObject> addInteractableHUDParent;
    // The offset in the anchor's axes (true) or in world axes (false).
    bool localOffset = true;
    Engine::Vector3 offset{0.0f};
    bool displayHUDSinceStart = true;
    // None: the preview's default icon.
    std::shared_ptr<const Engine::Sprite> icon;
    Engine::Vector3 colliderSize{0.1f};
    bool needsInteractable = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("addInteractableHUDParent", &AddInteractableHUD::addInteractableHUDParent);
        f.Field("localOffset", &AddInteractableHUD::localOffset);
        f.Field("offset", &AddInteractableHUD::offset);
        f.Field("displayHUDSinceStart", &AddInteractableHUD::displayHUDSinceStart);
        f.Field("icon", &AddInteractableHUD::icon);
        f.Field("colliderSize", &AddInteractableHUD::colliderSize);
        f.Field("needsInteractable", &AddInteractableHUD::needsInteractable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AddInteractableHUD::itemsInteractorPreview);
    }

    void OnEnable() override { Initialize(); }
    void Start() override { Initialize(); }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite) override;

    InteractableHUD* CreatedHud() const { return interactableHUD_.Get(); }

    IItemsInteractorPreview* itemsInteractorPreview = nullptr;  // injected

private:
    void Initialize();

    bool initialized_ = false;
    Engine::Ref<InteractableHUD> interactableHUD_;
};

// Makes one interactable icon per listed anchor when created; with no list at all, one on its own object.
class AddMultipleInteractableHUD final : public Engine::Component, public IInteractableHUDIcon {
public:
    struct ParentOffset {
        Engine::Ref<Engine::SceneObject> ParentTransform;
        Engine::Vector3 Offset{0.0f};

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("ParentTransform", &ParentOffset::ParentTransform);
            f.Field("Offset", &ParentOffset::Offset);
        }
    };

    // Absent (not merely empty): one icon on this object.
    std::optional<std::vector<ParentOffset>> multipleHudParents;
    bool localOffset = true;
    bool needsInteractable = true;
    std::shared_ptr<const Engine::Sprite> sprite;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("multipleHudParents", &AddMultipleInteractableHUD::multipleHudParents);
        f.Field("localOffset", &AddMultipleInteractableHUD::localOffset);
        f.Field("needsInteractable", &AddMultipleInteractableHUD::needsInteractable);
        f.Field("sprite", &AddMultipleInteractableHUD::sprite);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AddMultipleInteractableHUD::itemsInteractorPreview);
    }

    void Awake() override;
    void SetSprite(std::shared_ptr<const Engine::Sprite> newSprite) override;

    const std::vector<Engine::Ref<InteractableHUD>>& InteractablesHUD() const { return interactablesHUD_; }

    IItemsInteractorPreview* itemsInteractorPreview = nullptr;  // injected

private:
    std::vector<Engine::Ref<InteractableHUD>> interactablesHUD_;
};

// A new HUD body ("HUDInteractableChild_" + owner's name) under `parent`: kinematic body, solid box.
InteractableHUD& CreateInteractableHUDObject(Engine::SceneObject& owner, Engine::SceneObject& parent,
                                             Engine::Vector3 colliderSize);

}  // namespace Zundrel::Game::Player
