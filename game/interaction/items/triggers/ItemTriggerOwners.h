#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/events/Event.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/ICollisionable.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/ICrafteable.h"
#include "game/interaction/interface/IFillable.h"

// The owners that turn what happens to an item into triggers for the reactions on its own object:
// each raises its own event first, then the matching reaction of every component, in component order.
namespace Zundrel::Game::Interaction {

// The item hit something fast enough while its collision events are switched on.
class Collisionable : public Engine::Component, public ICollisionable {
public:
    // A hit at exactly this speed counts.
    float minVelocityForEvent = 0.0f;
    bool kinematicOnStart = true;
    // Switched on by falling-object triggers and by the enable-collision reactions.
    bool fireEventsEnabled = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minVelocityForEvent", &Collisionable::minVelocityForEvent);
        f.Field("kinematicOnStart", &Collisionable::kinematicOnStart);
        f.Field("fireEventsEnabled", &Collisionable::fireEventsEnabled);
    }

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Event<const Engine::Collision&>& OnCollision() override { return onCollision_; }
    void SetKinematic(bool isKinematic) override;

private:
    Engine::Event<const Engine::Collision&> onCollision_;
    Engine::Ref<Engine::Rigidbody> mRigidbody;  // the object's body
};

// A container filled with named contents; the fill reactions hear only names it has an entry for.
class Fillable : public Engine::Component, public IFillable {
public:
    std::vector<FillItem> fillEvents;
    std::string soundToPlayOnUnfill = "EmptyLiquid";
    Engine::Color startColor;
    Engine::Ref<Engine::MeshRenderer> liquidRenderer;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fillEvents", &Fillable::fillEvents);
        f.Field("soundToPlayOnUnfill", &Fillable::soundToPlayOnUnfill);
        f.Field("startColor", &Fillable::startColor);
        f.Field("liquidRenderer", &Fillable::liquidRenderer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Fillable::checkableEventsProvider);
        f.Inject(&Fillable::audioProvider);
    }

    const std::vector<FillItem>& FillEvents() const override { return fillEvents; }
    void SetFillEvents(std::vector<FillItem> value) override { fillEvents = std::move(value); }
    Engine::Event<const std::string&>& OnFill() override { return onFill_; }
    Engine::Event<>& OnUnFill() override { return onUnFill_; }
    void Fill(const std::string& fillEventName) override;
    void UnFill() override;
    Engine::Color StartColor() const override { return startColor; }
    // The liquid renderer's own colour; the start colour without a renderer.
    Engine::Color GetColor() const override;

private:
    Engine::Event<const std::string&> onFill_;
    Engine::Event<> onUnFill_;
};

// An item that is used up once; puzzles may make it consumable again through SetConsumed(false).
class Consumable : public Engine::Component, public IConsumable {
public:
    bool consumed = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("consumed", &Consumable::consumed);
    }

    bool Consumed() const override { return consumed; }
    void SetConsumed(bool value) override { consumed = value; }
    Engine::Event<>& OnConsume() override { return onConsume_; }
    // Once: raises the event and the consume reactions, disables the object's interactable, and
    // switches the object off when deleteObject.
    void Consume(bool deleteObject) override;

private:
    Engine::Event<> onConsume_;
};

// One crafted look of an item: shown while its event is achieved; the achieved variant of lowest
// priority gives the hand its animator and grab offset.
struct CraftItem {
    std::string craftedEventName;
    Engine::Ref<Engine::SceneObject> itemReference;
    Engine::AssetRef<Engine::AnimatorOverrideController> animator;
    Engine::Ref<Engine::SceneObject> grabTransform;
    int priority = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("craftedEventName", &CraftItem::craftedEventName);
        f.Field("itemReference", &CraftItem::itemReference);
        f.Field("animator", &CraftItem::animator);
        f.Field("grabTransform", &CraftItem::grabTransform);
        f.Field("priority", &CraftItem::priority);
    }
};

// An item with crafted variants that follow their checkable events at every achieve and fail.
class Crafteable : public Engine::Component, public ICrafteable {
public:
    std::vector<CraftItem> craftItems;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("craftItems", &Crafteable::craftItems);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Crafteable::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

    Engine::Event<>& OnCraft() override { return onCraft_; }
    void Craft() override;
    // Shows the variants whose events are achieved and hands the hand the chosen one's look.
    void UpdateVariant();

private:
    Engine::Event<> onCraft_;
    std::vector<std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>> events_;  // listened to, per item
};

// Registers the item trigger owners for scene files.
void RegisterItemTriggerTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
