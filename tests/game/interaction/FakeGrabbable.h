#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Zundrel::Game::Interaction::Testing {

// An item for tests: answers from its public fields, records by name what it was asked to do
// ("ItemToHand", "ItemToHandFast", "Drop", "Hide", "Show") and reaches the hand at once without moving.
class FakeGrabbable : public IGrabbable {
public:
    std::string identifier = "unnamed";
    const Scriptables::Items::IItemData* itemData = nullptr;
    Engine::Transform* itemTransform = nullptr;
    Engine::Transform* offsetOnGrab = nullptr;
    std::shared_ptr<const Engine::AnimatorOverrideController> animator;
    bool canDrop = true;
    std::vector<std::string> calls;
    Engine::Event<> onGrab, onDrop;

    std::string ItemIdentifier() const override { return identifier; }
    const Scriptables::Items::IItemData* ItemData() const override { return itemData; }
    Engine::Transform* ItemTransform() const override { return itemTransform; }
    void SetItemTransform(Engine::Transform* value) override { itemTransform = value; }
    Engine::Transform* OffsetOnGrab() const override { return offsetOnGrab; }
    void SetOffsetOnGrab(Engine::Transform* value) override { offsetOnGrab = value; }
    std::shared_ptr<const Engine::AnimatorOverrideController> ItemAnimator() const override {
        return animator;
    }
    Engine::Event<>& OnGrab() override { return onGrab; }
    Engine::Event<>& OnDrop() override { return onDrop; }
    bool CanDrop() const override { return canDrop; }
    Engine::Task<> ItemToHand(Engine::Transform&, bool, Engine::CancellationToken) override {
        calls.push_back("ItemToHand");
        return Engine::CompletedTask();
    }
    void ItemToHandFast(Engine::Transform&, bool, Engine::CancellationToken) override {
        calls.push_back("ItemToHandFast");
    }
    void Drop(Engine::Transform&, const Engine::Vector3&) override { calls.push_back("Drop"); }
    void Hide() override { calls.push_back("Hide"); }
    void Show() override { calls.push_back("Show"); }
};

// The same item on its own scene object: the carried transform is the object's unless one is set.
class FakeGrabbableComponent : public Engine::Component, public FakeGrabbable {
public:
    Engine::Transform* ItemTransform() const override {
        return itemTransform != nullptr ? itemTransform : &transform();
    }
};

}  // namespace Zundrel::Game::Interaction::Testing
