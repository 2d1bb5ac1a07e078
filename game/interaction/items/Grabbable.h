#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Zundrel::Game::Interaction {

// Makes an object an item the player can carry: it moves itself into the hand and back into the world,
// and tells the reactions on its object that it was grabbed, dropped, hidden or shown.
class Grabbable : public Engine::Component, public IGrabbable {
public:
    static constexpr const char* kGrabTransformName = "GrabTransform";
    // How far below the release point a dropped item appears, along the point's up axis.
    static constexpr float kDropBelowRelease = 0.05f;

    Engine::AssetRef<Scriptables::Items::ItemDataAsset> itemAsset;
    // The object whose transform is carried.
    Engine::Ref<Engine::SceneObject> itemTransform;
    // The object whose local pose the item takes in the hand; unset: the item's child "GrabTransform".
    Engine::Ref<Engine::SceneObject> offsetOnGrab;
    float dropForce = 2.0f;
    bool canDrop = true;
    Engine::AssetRef<Engine::AnimatorOverrideController> itemAnimator;
    // Seconds the move into the hand takes.
    float itemToHandTime = 0.25f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemAsset", &Grabbable::itemAsset);
        f.Field("itemTransform", &Grabbable::itemTransform);
        f.Field("offsetOnGrab", &Grabbable::offsetOnGrab);
        f.Field("dropForce", &Grabbable::dropForce);
        f.Field("canDrop", &Grabbable::canDrop);
        f.Field("itemAnimator", &Grabbable::itemAnimator);
        f.Field("itemToHandTime", &Grabbable::itemToHandTime);
    }

    // Finds the grab offset when none was set.
    void Awake() override;

    std::string ItemIdentifier() const override;
    const Scriptables::Items::IItemData* ItemData() const override { return itemAsset.get(); }
    Engine::Transform* ItemTransform() const override;
    void SetItemTransform(Engine::Transform* value) override;
    Engine::Transform* OffsetOnGrab() const override;
    void SetOffsetOnGrab(Engine::Transform* value) override;
    std::shared_ptr<const Engine::AnimatorOverrideController> ItemAnimator() const override {
        return itemAnimator;
    }
    Engine::Event<>& OnGrab() override { return onGrab_; }
    Engine::Event<>& OnDrop() override { return onDrop_; }
    bool CanDrop() const override { return canDrop; }

    Engine::Task<> ItemToHand(Engine::Transform& handTransform, bool inactiveOnGrab,
                              Engine::CancellationToken cancellationToken) override;
    void ItemToHandFast(Engine::Transform& handTransform, bool inactiveOnGrab,
                        Engine::CancellationToken cancellationToken) override;
    void Drop(Engine::Transform& pos, const Engine::Vector3& dropDirection) override;
    void Hide() override;
    void Show() override;

    // Always true; kept for kinds that refuse.
    virtual bool CanGrab() { return true; }

private:
    // Parents the item to the hand as a kinematic trigger; false (logged) when the grab cannot go on.
    bool AttachToHand(Engine::Transform& handTransform);
    void SetCollidersTrigger(bool trigger);
    void RaiseGrab();

    Engine::Event<> onGrab_;
    Engine::Event<> onDrop_;
};

}  // namespace Zundrel::Game::Interaction
