#pragma once

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class AnimatorOverrideController;
class Transform;
}  // namespace Zundrel::Engine

namespace Zundrel::Scriptables::Items {
class IItemData;
}

namespace Zundrel::Game::Interaction {

// An item that can be taken into the hand and dropped; it carries its item asset.
class IGrabbable {
public:
    virtual ~IGrabbable() = default;
    // The item asset's item name, or "unnamed" without an asset.
    virtual std::string ItemIdentifier() const = 0;
    // The item asset the item was given in the editor; null without one.
    virtual const Scriptables::Items::IItemData* ItemData() const = 0;

    // The transform that is carried; null when none was set.
    virtual Engine::Transform* ItemTransform() const = 0;
    virtual void SetItemTransform(Engine::Transform* value) = 0;
    // The transform whose local pose the item takes in the hand; null when none was found.
    virtual Engine::Transform* OffsetOnGrab() const = 0;
    virtual void SetOffsetOnGrab(Engine::Transform* value) = 0;
    // Animates the hand while this item is carried; null for the default.
    virtual std::shared_ptr<const Engine::AnimatorOverrideController> ItemAnimator() const = 0;
    // Raised when the item has reached the hand, before its grab reactions.
    virtual Engine::Event<>& OnGrab() = 0;
    // Raised when the item was dropped, before its drop reactions.
    virtual Engine::Event<>& OnDrop() = 0;
    // Whether the drop control is offered for it; Drop itself does not look at it.
    virtual bool CanDrop() const = 0;
    // Moves the item into the hand (at once and hidden with inactiveOnGrab); ends when it is there.
    virtual Engine::Task<> ItemToHand(Engine::Transform& handTransform, bool inactiveOnGrab,
                                      Engine::CancellationToken cancellationToken) = 0;
    // Puts the item into the hand at once, inactive whatever inactiveOnGrab says.
    virtual void ItemToHandFast(Engine::Transform& handTransform, bool inactiveOnGrab,
                                Engine::CancellationToken cancellationToken) = 0;
    // Releases the item into the world just below pos, pushed along dropDirection.
    virtual void Drop(Engine::Transform& pos, const Engine::Vector3& dropDirection) = 0;
    // The item in the hand is hidden and shown again (the player hides); the item itself is unchanged.
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace Zundrel::Game::Interaction
