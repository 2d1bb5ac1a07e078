#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/interaction/interface/ISelectable.h"

namespace Zundrel::Game::Interaction {

// Makes an object something the player's selector can point at. Selecting and unselecting start the
// IOnSelect reactions of the object without waiting for them; unselecting also stops an interaction
// in progress (a hold).
class Selectable : public Engine::Component, public ISelectable {
public:
    // The item's name; also the localisation key of the shown name.
    std::string itemName;
    std::shared_ptr<const Engine::Sprite> interactIconSprite;
    // The item's colliders; when empty, every collider of the object and its active children.
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    void Inject(Utils::ICancellationTokenProvider* cancellationTokenProvider);
    void Awake() override;

    const std::string& ItemName() const override { return itemName; }
    void SetItemName(const std::string& value) override { itemName = value; }
    const std::string& LocalizedName() const override { return localizedName_; }
    IInteractable* Interactable() const override;
    IGrabbable* Grabbable() const override;
    IConsumable* Consumable() const override;
    const std::vector<Engine::Ref<Engine::Collider>>& Collider() const override { return colliders; }
    std::shared_ptr<const Engine::Sprite> InteractIcon() const override { return interactIconSprite; }
    bool IsActive() const override;
    Engine::Transform& Transform() const override;
    void SetLocalizedName(const std::string& localizedName) override { localizedName_ = localizedName; }

    virtual bool Selected() const { return selected_; }
    virtual void SetSelected(bool value) { selected_ = value; }
    // Idempotent: a second Select starts no reaction.
    void Select() override;
    // Idempotent: on an unselected object nothing happens.
    void Unselect() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemName", &Selectable::itemName);
        f.Field("interactIconSprite", &Selectable::interactIconSprite);
        f.Field("colliders", &Selectable::colliders);
    }

protected:
    // The variants' looks; nothing here.
    virtual void ItemResponseToSelect() {}
    virtual void ItemResponseToUnselect() {}

private:
    Engine::CancellationToken AppToken() const;

    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;
    // The first interactable, grabbable and consumable of the object, found when it is created.
    // Found at Awake; the interface pointers are cast once there and read while the component lives.
    Engine::Ref<Engine::Component> interactable_;
    Engine::Ref<Engine::Component> grabbable_;
    Engine::Ref<Engine::Component> consumable_;
    IInteractable* interactableTarget_ = nullptr;
    IGrabbable* grabbableTarget_ = nullptr;
    IConsumable* consumableTarget_ = nullptr;
    std::string localizedName_;
    bool selected_ = false;
};

}  // namespace Zundrel::Game::Interaction
