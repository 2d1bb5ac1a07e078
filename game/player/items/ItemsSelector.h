#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/player/interface/IItemsSelector.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Player {

// Decides once per frame what the player looks at: one short ray along the camera's forward; a hit on an
// object with a selectable selects it (again every frame it stays there), anything else drops the selection.
class ItemsSelector final : public Engine::Component, public IItemsSelector {
public:
    Engine::Ref<Engine::Camera> playerCamera;
    float distanceToSelect = 1.0f;
    uint32_t layersToCheck = 0;
    // Logs what the ray hits.
    bool debugMode = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerCamera", &ItemsSelector::playerCamera);
        f.Field("distanceToSelect", &ItemsSelector::distanceToSelect);
        f.Field("layersToCheck", &ItemsSelector::layersToCheck);
        f.Field("debugMode", &ItemsSelector::debugMode);
    }

    // Keeps the canvas root's crosshair (selection runs only while it exists) and the translations.
    void Inject(Views::ICanvasRoot* canvasRoot, Localization::ILocalizationService* locService);

    void Update() override;

    Interaction::ISelectable* ItemSelected() const override;
    const Engine::RaycastHit& LastHit() const override;
    Engine::Event<>& OnItemSelected() override { return onItemSelected_; }
    Engine::Event<>& OnItemUnselected() override { return onItemUnselected_; }
    void UnselectItem() override;
    void Begin() override { canSelect_ = true; }
    void Stop() override;
    void SelectItem(Interaction::ISelectable* selectable) override;

    bool CanSelect() const { return canSelect_; }

private:
    void SetLastHit(const Engine::RaycastHit& hit);
    // The object's selectable, looked up again only when the ray meets another object or that object's
    // components change, so a steady look casts nothing.
    Interaction::ISelectable* SelectableOn(Engine::SceneObject& object);
    // The selectable as a component (null when it is not one), without a cast when it is the one looked at.
    Engine::Component* OwnerOf(Interaction::ISelectable* selectable);

    Localization::ILocalizationService* localizationService_ = nullptr;
    Engine::Ref<Engine::RectTransform> pointerTransform_;  // the crosshair
    Interaction::ISelectable* itemSelected_ = nullptr;
    Engine::Ref<Engine::Component> selectedOwner_;  // the selection as a component, to see it die
    bool selectedIsComponent_ = false;
    mutable Engine::RaycastHit lastHit_;
    Engine::Ref<Engine::Collider> lastHitCollider_;  // to forget the hit's pointers once it is gone
    Engine::Ref<Engine::Rigidbody> lastHitBody_;
    Engine::Event<> onItemSelected_;
    Engine::Event<> onItemUnselected_;
    bool canSelect_ = false;
    bool reportedNoCamera_ = false;
    Engine::Ref<Engine::SceneObject> lookedAt_;  // the object SelectableOn last looked up
    uint32_t lookedAtVersion_ = 0;               // its components' version then
    Interaction::ISelectable* lookedAtSelectable_ = nullptr;
    Engine::Ref<Engine::Component> lookedAtOwner_;  // lookedAtSelectable_ as a component
    bool lookedAtIsComponent_ = false;
};

}  // namespace Zundrel::Game::Player
