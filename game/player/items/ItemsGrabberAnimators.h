#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/player/interface/IItemsGrabberAnimator.h"

namespace Zundrel::Game::Player {

// The base of the hand animators the grabber is given in the editor.
class ItemsGrabberAbstractAnimator : public Engine::Component, public IItemsGrabberAnimator {
public:
    // The arms go back to rest after the item in the hand was used up.
    virtual void OnConsumeItem() = 0;

    Engine::Event<>& OnItemToHand() final { return onItemToHand_; }
    Engine::Event<>& OnDropItem() final { return onDropItem_; }

protected:
    Engine::Event<> onItemToHand_;
    Engine::Event<> onDropItem_;
};

// The first-person arms: plays "Take", hands the item over after grabWaitTime, shows it when the state has
// played out; plays "DropItem" and lets the item go when it has played out. Items bring their own arm
// animation (an override controller).
class ItemsGrabberAnimator final : public ItemsGrabberAbstractAnimator {
public:
    static constexpr const char* kTakeState = "Take";
    static constexpr const char* kDropState = "DropItem";
    static constexpr const char* kIdleState = "None";
    static constexpr float kDropDelaySeconds = 0.1f;

    Engine::Ref<Engine::Animator> animator;
    // Seconds from the start of "Take" to the hand-over.
    float grabWaitTime = 0.4f;
    Engine::Ref<Engine::SceneObject> playerHandTransform;
    // Active while an item is taken or held.
    std::vector<Engine::Ref<Engine::SceneObject>> disableObjectsWhenNoItem;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &ItemsGrabberAnimator::animator);
        f.Field("grabWaitTime", &ItemsGrabberAnimator::grabWaitTime);
        f.Field("playerHandTransform", &ItemsGrabberAnimator::playerHandTransform);
        f.Field("disableObjectsWhenNoItem", &ItemsGrabberAnimator::disableObjectsWhenNoItem);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ItemsGrabberAnimator::timeAdapter);
    }

    // Wraps the arms' controller in an override controller of its own.
    void Start() override;

    void DoGrabInstantly(Interaction::IGrabbable* itemGrabbable,
                         Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoGrabAnimation(Interaction::IGrabbable* itemGrabbable,
                                   Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoDropAnimation(Engine::CancellationToken cancellationToken) override;
    void DoIdle() override;
    void ShowItem() override;
    void OnConsumeItem() override { DoIdle(); }
    void OverrideAnimator(Engine::AssetRef<Engine::RuntimeAnimatorController> controller);

    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

private:
    Engine::Task<> Wait(float seconds, Engine::CancellationToken cancellationToken);
    float CurrentStateLength() const;
    void SetObjectsActive(bool value);

    std::shared_ptr<Engine::AnimatorOverrideController> animatorOverrideController_;
    Engine::InterfaceRef<Interaction::IGrabbable> currentItem_;  // the item being animated
};

// Hands without arm animation: the item moves into the hand by its own tween.
class ItemsGrabberEasyAnimator final : public ItemsGrabberAbstractAnimator {
public:
    Engine::Ref<Engine::SceneObject> playerHandTransform;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerHandTransform", &ItemsGrabberEasyAnimator::playerHandTransform);
    }

    void DoGrabInstantly(Interaction::IGrabbable* itemGrabbable,
                         Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoGrabAnimation(Interaction::IGrabbable* itemGrabbable,
                                   Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoDropAnimation(Engine::CancellationToken cancellationToken) override;
    void DoIdle() override {}
    void ShowItem() override {}
    void OnConsumeItem() override {}
};

}  // namespace Zundrel::Game::Player
