/*
 * Supplies fake item components and fake services, so that the crafter, the grabber and the
 * recharger can run in a small scene. The component fakes work together through GetComponent on
 * their shared scene object: the selectable looks up its interactable, grabbable and consumable
 * siblings, and the consumable disables the interactable. Tests steer them through public fields
 * and read back counters, flags and log lines. Pointing the `log` of several fakes at one list
 * gives a single order of calls across objects, which is how the tests check sequences.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Camera.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IRechargable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"

// Small stand-ins for the items of a level and the services the items-in-hand components use. The item
// fakes write what happens to them, in order, into one shared list.
namespace Zundrel::Testing::Items {

using Log = std::vector<std::string>;

// The items of a level: a selectable that finds its siblings, as the real one does.
class FakeSelectable final : public Engine::Component, public Game::Interaction::ISelectable {
public:
    std::string itemName;
    std::string localizedName;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    // Not owned. While it is null, the default, nothing is recorded; a list set here must outlive
    // the calls made on this component.
    Log* log = nullptr;
    int selectCalls = 0;
    int reactions = 0;  // selection reactions: the first Select after an Unselect
    bool selected = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemName", &FakeSelectable::itemName);
    }

    void Awake() override {
        // Colliders a test has put in beforehand are kept; the children are searched only when the
        // list is empty.
        if (colliders.empty()) {
            for (Engine::Collider* c : gameObject().GetComponentsInChildren<Engine::Collider>(true)) {
                colliders.emplace_back(c);
            }
        }
    }
    const std::string& ItemName() const override { return itemName; }
    void SetItemName(const std::string& value) override { itemName = value; }
    const std::string& LocalizedName() const override { return localizedName; }
    // Looked up on every call rather than stored in Awake, so a sibling added later is found too.
    Game::Interaction::IInteractable* Interactable() const override {
        return GetComponent<Game::Interaction::IInteractable>();
    }
    Game::Interaction::IGrabbable* Grabbable() const override {
        return GetComponent<Game::Interaction::IGrabbable>();
    }
    Game::Interaction::IConsumable* Consumable() const override {
        return GetComponent<Game::Interaction::IConsumable>();
    }
    const std::vector<Engine::Ref<Engine::Collider>>& Collider() const override { return colliders; }
    std::shared_ptr<const Engine::Sprite> InteractIcon() const override { return nullptr; }
    bool IsActive() const override { return gameObject().activeSelf(); }
    Engine::Transform& Transform() const override { return transform(); }
    void SetLocalizedName(const std::string& value) override { localizedName = value; }
    void Select() override {
        ++selectCalls;
        Note("Select " + itemName);
        // Repeated calls raise `selectCalls` but not `reactions`: Select, Select, Unselect, Select
        // gives 3 calls and 2 reactions.
        if (!selected) {
            selected = true;
            ++reactions;
        }
    }
    void Unselect() override {
        // Recorded even when the item was not selected, so the log shows each request and not just
        // the changes.
        Note("Unselect " + itemName);
        selected = false;
    }

private:
    void Note(const std::string& line) {
        if (log != nullptr) {
            log->push_back(line);
        }
    }
};

// Answers Interact with `answer`, after the test releases it when `hold` is set.
class FakeInteractable final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    bool enabledItem = true;
    bool answer = true;
    bool hold = false;
    Log* log = nullptr;
    int interactCalls = 0;
    // Holds a value from the moment a held Interact starts waiting until Release completes it.
    std::optional<Engine::TaskCompletionSource<bool>> pending;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enabledItem", &FakeInteractable::enabledItem);
        f.Field("answer", &FakeInteractable::answer);
    }

    // Does nothing when no call is waiting. The result is `answer` as it stands now, so a test may
    // change it while the interaction is held.
    void Release() {
        if (pending) {
            auto source = *pending;
            // Emptied before the result is set, so that if the waiting code resumes inside
            // TrySetResult and calls Interact again, the source it stores is not wiped here.
            pending.reset();
            source.TrySetResult(answer);
        }
    }
    bool Enabled() const override { return enabledItem; }
    void SetEnabled(bool value) override { enabledItem = value; }
    // Shares `answer` with Interact, so an item whose conditions are not met also fails the
    // interaction.
    bool MetConditions() const override { return answer; }
    Engine::Event<>& OnInteract() override { return onInteract_; }
    Engine::Event<>& OnInteractionBegin() override { return onBegin_; }
    // Calls are counted and logged before the enabled check, so attempts on a disabled item show
    // up as well. A disabled item returns false at once, even with `hold` set. The token is not
    // used: cancelling it does not end a held call.
    Engine::Task<bool> Interact(Engine::CancellationToken) override {
        ++interactCalls;
        if (log != nullptr) {
            log->push_back("Interact " + gameObject().name);
        }
        if (!enabledItem) {
            co_return false;
        }
        if (hold) {
            pending.emplace();
            const bool result = co_await pending->GetTask();
            co_return result;
        }
        co_return answer;
    }
    // Succeeds whatever `answer`, `enabledItem` and `hold` say, and leaves `interactCalls` alone.
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override { co_return true; }
    void StopInteraction() override {}

private:
    Engine::Event<> onInteract_, onBegin_;
};

// Goes into the hand at once (or after `toHandSeconds` of game time when not hidden on grab) and back out.
class FakeGrabbable final : public Engine::Component, public Game::Interaction::IGrabbable {
public:
    std::string itemName = "unnamed";
    // Has an effect only in ItemToHand, and there only when the item is not hidden on grab.
    float toHandSeconds = 0.0f;
    std::shared_ptr<const Engine::AnimatorOverrideController> armAnimation;
    Log* log = nullptr;
    Engine::Vector3 lastDropDirection{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemName", &FakeGrabbable::itemName);
    }

    std::string ItemIdentifier() const override { return itemName; }
    // Null, so code under test has to identify the item by ItemIdentifier.
    const Scriptables::Items::IItemData* ItemData() const override { return nullptr; }
    Engine::Transform* ItemTransform() const override { return &transform(); }
    void SetItemTransform(Engine::Transform*) override {}
    Engine::Transform* OffsetOnGrab() const override { return nullptr; }
    void SetOffsetOnGrab(Engine::Transform*) override {}
    std::shared_ptr<const Engine::AnimatorOverrideController> ItemAnimator() const override {
        return armAnimation;
    }
    Engine::Event<>& OnGrab() override { return onGrab_; }
    Engine::Event<>& OnDrop() override { return onDrop_; }
    bool CanDrop() const override { return true; }
    // Puts the item under the hand first, then hides it or waits, and fires OnGrab last, so
    // listeners find the item already in place. The log line comes before all of this and ends in
    // "hidden" when the item is to be switched off.
    Engine::Task<> ItemToHand(Engine::Transform& hand, bool inactiveOnGrab,
                              Engine::CancellationToken token) override {
        Note(std::string("ItemToHand ") + itemName + (inactiveOnGrab ? " hidden" : ""));
        transform().SetParent(&hand, false);
        transform().SetLocalPosition(Engine::Vector3(0.0f));
        if (inactiveOnGrab) {
            gameObject().SetActive(false);
        } else if (toHandSeconds > 0.0f) {
            // Cancelling cuts the wait short without throwing, so OnGrab below still fires.
            co_await Engine::Delay(Engine::Seconds(toHandSeconds), token).SuppressCancellationThrow();
        }
        onGrab_.Invoke();
    }
    void ItemToHandFast(Engine::Transform& hand, bool, Engine::CancellationToken) override {
        Note("ItemToHandFast " + itemName);
        transform().SetParent(&hand, false);
        transform().SetLocalPosition(Engine::Vector3(0.0f));
        // Switches the item off whatever the unnamed bool says. A caller that wants it visible at
        // once has to activate it after this call.
        gameObject().SetActive(false);
        onGrab_.Invoke();
    }
    void Drop(Engine::Transform& pos, const Engine::Vector3& dropDirection) override {
        Note("Drop " + itemName);
        // An item hidden on its way into the hand must be visible again once dropped.
        if (!gameObject().activeInHierarchy()) {
            gameObject().SetActive(true);
        }
        transform().SetParent(nullptr, true);
        // Five hundredths of a unit below the given origin along its own up axis: an upright
        // origin at height 1.0 puts the item at 0.95.
        transform().SetPosition(pos.position() - 0.05f * pos.up());
        lastDropDirection = dropDirection;
        onDrop_.Invoke();
    }
    void Hide() override {}
    void Show() override {}

private:
    void Note(const std::string& line) {
        if (log != nullptr) {
            log->push_back(line);
        }
    }
    Engine::Event<> onGrab_, onDrop_;
};

// Can be consumed once; SetConsumed(false) rearms it without firing the event or enabling the
// interactable again.
class FakeConsumable final : public Engine::Component, public Game::Interaction::IConsumable {
public:
    bool consumed = false;

    bool Consumed() const override { return consumed; }
    void SetConsumed(bool value) override { consumed = value; }
    Engine::Event<>& OnConsume() override { return onConsume_; }
    void Consume(bool deleteObject) override {
        if (consumed) {
            return;
        }
        // Set before the event fires, so a listener that calls Consume again returns at the check
        // above instead of recursing.
        consumed = true;
        onConsume_.Invoke();
        if (auto* interactable = GetComponent<Game::Interaction::IInteractable>()) {
            interactable->SetEnabled(false);
        }
        // Comes after the listeners because one of them may drop the item, and FakeGrabbable::Drop
        // switches an inactive object back on.
        if (deleteObject) {
            gameObject().SetActive(false);
        }
    }

private:
    Engine::Event<> onConsume_;
};

// All three Recharge overloads raise the same counter, so a test can check that a gun was
// recharged without caring which one was used.
class FakeGun final : public Engine::Component, public Game::Interaction::Weapons::IRechargable {
public:
    int recharges = 0;
    // Starts at -1 to tell "no amount given yet" from a recharge with 0; the overload without
    // arguments leaves it unchanged.
    int lastAmount = -1;
    std::shared_ptr<const Engine::Template> lastPrefab;

    void Empty() override {}
    void Recharge() override { ++recharges; }
    void Recharge(int amount) override {
        ++recharges;
        lastAmount = amount;
    }
    void Recharge(std::shared_ptr<const Engine::Template> prefab, int amount) override {
        ++recharges;
        lastAmount = amount;
        lastPrefab = std::move(prefab);
    }
    // Does nothing and is not counted as a recharge.
    void AddAmmo(int) override {}
    Engine::Event<>& CanBeFilled() override { return canBeFilled_; }

private:
    Engine::Event<> canBeFilled_;
};

// --- services

using FakeTimeAdapter = Utils::Testing::FakeTimeAdapter;
using FakeTokens = Utils::Testing::FakeCancellationTokenProvider;

using FakeLocalization = Game::Localization::Testing::FakeLocalizationService;

using FakeRestarter = Game::Testing::FakeGameRestarter;

// Hands out the objects registered under each item name.
class FakeItemsFacade final : public Game::Scene::Spawn::IItemsFacade {
public:
    // Pointers are not owned; the objects belong to the test's world. A name that is absent makes
    // GetGameplayItem return null.
    std::map<std::string, Engine::SceneObject*> instances;
    std::vector<std::string> requests;

    void OnStartGame() override {}
    Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    // Records the request before the lookup, so failed ones are listed too; asking for Torch with
    // true and false gives "Torch activated free". `includeActive` is just recorded: an object
    // that is already active is handed out either way.
    Engine::SceneObject* GetGameplayItem(const std::string& itemName, bool activated,
                                         bool includeActive) override {
        requests.push_back(itemName + (activated ? " activated" : "") + (includeActive ? " any" : " free"));
        const auto it = instances.find(itemName);
        if (it == instances.end()) {
            return nullptr;
        }
        if (activated) {
            it->second->SetActive(true);
        }
        return it->second;
    }
};

using FakeAudio = Game::Audio::Testing::FakeAudioProvider;

using Zundrel::Testing::FakeCanvasRoot;

}  // namespace Zundrel::Testing::Items
