/*
 * Makes items appear in the level, glides collectables to the player, throws copies of objects and
 * ties interactions to an advert or a typed event. The four spawners share one path: Awake keeps
 * the item source found on the same object, and a later step takes the item from it, switches it
 * on and places it. What starts that step differs: an interaction, an achieved event, or a delay
 * begun in Awake. When a source has no item to give, the spawner stops there and stays active.
 */
#include "game/world/spawn/Spawning.h"

#include <cmath>
#include <exception>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/interaction/interface/ICollectable.h"
#include "game/interaction/interface/ICollisionable.h"
#include "game/interaction/interface/IInteractableProvider.h"
#include "game/world/reactions/ReactionSupport.h"
#include "game/world/triggers/TriggerPartners.h"

namespace Zundrel::Game::Environment {

namespace {

constexpr float kProceduralLift = 0.5f;
constexpr float kCollectSeconds = 0.25f;

// Seconds to whole milliseconds, to the nearest.
int DelayMilliseconds(float seconds) {
    // Rounding matters because a float may lie just under its decimal value: 0.29f times 1000 is
    // about 289.99999, which a plain cast would cut to 289 instead of 290.
    return static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0));
}

// Without a time adapter, or when the delay rounds to zero (0.0004 s gives 0 ms), the caller goes
// on with no wait.
Engine::Task<> WaitDelay(Utils::ITimeAdapter* timeAdapter, float seconds) {
    const int milliseconds = DelayMilliseconds(seconds);
    if (timeAdapter != nullptr && milliseconds > 0) {
        co_await timeAdapter->Delay(milliseconds);
    }
}

// Without a usable spawn point the item goes just above the spawner, its rotation kept.
void Place(Engine::SceneObject& item, const Engine::Component& spawner,
           const Engine::Ref<Engine::SceneObject>& point, bool procedural) {
    const Engine::SceneObject* target = point.Get();
    // The procedural flag wins even when a spawn point is set. A spawner at (4, 2, 0) then puts
    // the item at (4, 2.5, 0).
    if (target == nullptr || procedural) {
        item.transform().SetPosition(spawner.transform().position() + Engine::Math::kUp * kProceduralLift);
        return;
    }
    item.transform().SetPosition(target->transform().position());
    item.transform().SetEulerAngles(target->transform().eulerAngles());
}

// Works through the item's own ICollisionable; an item without one is left as it is.
void SetKinematic(Engine::SceneObject& item, bool isKinematic) {
    if (auto* body = item.GetComponent<Interaction::ICollisionable>()) {
        body->SetKinematic(isKinematic);
    }
}

// Null stands both for a missing source and for a source with no item, so callers that must tell
// them apart test the source first.
Engine::SceneObject* TakeItem(const Engine::InterfaceRef<Interaction::IAppearItemSource>& source) {
    Interaction::IAppearItemSource* target = source.Get();
    return target != nullptr ? target->GetItem() : nullptr;
}

void LogNoSource(const Engine::Component& self, const char* type) {
    Engine::Log::Error(std::string(type) + " on '" + self.gameObject().name +
                       "': its object has no item source");
}

}  // namespace

void SpawnItemOnInteract::Awake() {
    appearItemSource_.Reset(GetComponent<Interaction::IAppearItemSource>());
}

Engine::Task<> SpawnItemOnInteract::DoOnInteract(Engine::CancellationToken) {
    co_await WaitDelay(timeAdapter, spawnDelay);
    // A source with nothing to give leaves the spawner as it is.
    Engine::SceneObject* item = TakeItem(appearItemSource_);
    if (item == nullptr) {
        co_return;
    }
    // Parenting comes before Place, so the position written there is the final one whatever the
    // new parent does to the transform.
    if (Engine::SceneObject* parent = spawnInsideTransform.Get()) {
        item->transform().SetParent(&parent->transform());
    }
    item->SetActive(true);
    Place(*item, *this, spawnPoint, spawnInProceduralPoint);
    SetKinematic(*item, setKinematicOfItemTo);
    if (disableObject) {
        gameObject().SetActive(false);
    }
}

void SpawnItemOnAchieveEvent::Awake() {
    appearItemSource_.Reset(GetComponent<Interaction::IAppearItemSource>());
    if (checkableEventsProvider != nullptr) {
        // The handler captures this, so the subscription must not outlive the component; OnDestroy
        // removes it.
        subscription_.Add(checkableEventsProvider->GetCheckableEvent(eventToCheckName), [this] { Spawn(); });
    }
}

// Runs at each achievement of the event. A missing source is logged as a setup error, while a
// source that gives no item ends the call silently.
void SpawnItemOnAchieveEvent::Spawn() {
    if (!appearItemSource_) {
        LogNoSource(*this, "SpawnItemOnAchieveEvent");
        return;
    }
    Engine::SceneObject* item = TakeItem(appearItemSource_);
    if (item == nullptr) {
        return;
    }
    item->SetActive(true);
    Place(*item, *this, spawnPoint, spawnInProceduralPoint);
    if (disableObject) {
        gameObject().SetActive(false);
    }
}

void SpawnItemOnRandomPositionOnStart::Awake() {
    appearItemSource_.Reset(GetComponent<Interaction::IAppearItemSource>());
    // The task runs detached: Awake returns without waiting for the delay or the spawn.
    Spawn().Forget();
}

Engine::Task<> SpawnItemOnRandomPositionOnStart::Spawn() {
    if (!appearItemSource_) {
        co_return;
    }
    co_await WaitDelay(timeAdapter, spawnDelay);
    if (availablePositions.empty()) {
        Engine::Log::Error("SpawnItemOnRandomPositionOnStart on '" + gameObject().name +
                           "': field 'availablePositions' is empty; nothing spawned");
        co_return;
    }
    // The result indexes the list directly, so this relies on Range leaving out its upper bound:
    // three positions must give 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(availablePositions.size()));
    Engine::SceneObject* position = availablePositions[static_cast<size_t>(index)].Get();
    // The picked position goes off before the source is asked, so it is off even when no item
    // comes. Its transform can still be read below.
    if (position != nullptr) {
        position->SetActive(false);
    }
    Engine::SceneObject* item = TakeItem(appearItemSource_);
    if (item == nullptr) {
        co_return;
    }
    item->SetActive(true);
    SetKinematic(*item, setKinematicOfItemTo);
    if (disableObject) {
        gameObject().SetActive(false);
    }
    // If the picked object no longer exists, the item still appears but keeps the pose it already
    // had.
    if (position != nullptr) {
        item->transform().SetPosition(position->transform().position());
        item->transform().SetEulerAngles(position->transform().eulerAngles());
    }
}

void SpawnItemOnInteractableProvidedAutomatically::Awake() {
    appearItemSource_.Reset(GetComponent<Interaction::IAppearItemSource>());
    // The delay is held by the spawnCall_ member instead of WaitDelay, so this component needs no
    // time adapter.
    spawnCall_.Schedule(Engine::Seconds(spawnDelay), [this] { Spawn(); });
}

void SpawnItemOnInteractableProvidedAutomatically::Spawn() {
    if (!appearItemSource_) {
        return;
    }
    Engine::SceneObject* manager = responseManager.Get();
    auto* provider =
        manager != nullptr ? manager->GetComponent<Interaction::IInteractableProvider>() : nullptr;
    Interaction::IInteractable* selected =
        provider != nullptr ? provider->GetInteractableFromProvider() : nullptr;
    // The pick is known only by its interface, so a cross-cast reaches the component that has the
    // transform. Casting null gives null, so the one test below covers a missing manager, provider
    // or pick, and the source is not asked until there is a place for its item.
    const auto* selectedComponent = dynamic_cast<const Engine::Component*>(selected);
    if (selectedComponent == nullptr) {
        return;
    }
    Engine::SceneObject* item = TakeItem(appearItemSource_);
    if (item == nullptr) {
        return;
    }
    item->SetActive(true);
    if (disableObject) {
        gameObject().SetActive(false);
    }
    item->transform().SetPosition(selectedComponent->transform().position());
    item->transform().SetEulerAngles(selectedComponent->transform().eulerAngles());
}

// Ends tweens still bound to this transform, so a glide left from an earlier use cannot go on
// moving the item once it is enabled again.
void CollectOnTriggerEnter::OnEnable() {
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        tweens->KillAll(transform());
    }
}

// Called on both enter and stay, so a player who could not move on entering still takes the item
// once free to move inside the trigger.
void CollectOnTriggerEnter::Touch(Engine::Collider& other) {
    Player::IPlayer* player = TriggerPartners::PlayerOf(other);
    if (player == nullptr || !player->CanMove()) {
        return;
    }
    auto* collectable = GetComponent<Interaction::Collectables::ICollectable>();
    if (collectable == nullptr) {
        return;
    }
    // Switched off so that later stay calls do not start a second glide. The checks that can
    // refuse the touch come first, so a refused touch leaves the collider on.
    if (auto* ownCollider = GetComponent<Engine::Collider>()) {
        ownCollider->SetEnabled(false);
    }
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    // With no tween manager there is no glide to wait for, so the item is collected at once.
    if (tweens == nullptr) {
        collectable->Collect();
        return;
    }
    // The player's horizontal place at the item's own height.
    const Engine::Vector3 body = other.transform().position();
    // For a body at (3, 0, 5) and an item at height 1.2 the target is (3, 1.2, 5). It is fixed at
    // the touch and does not follow the player.
    const Engine::Vector3 to{body.x, transform().position().y, body.z};
    // The object may be gone before the glide ends, so the callback holds a Ref, checks it and
    // looks the collectable up again instead of keeping raw pointers.
    const Engine::Ref<Engine::Component> self(this);
    tweens->Move(transform(), to, kCollectSeconds).SetEase(takeEaseAnimation).OnComplete([self] {
        if (Engine::Component* alive = self.Get()) {
            if (auto* target = alive->GetComponent<Interaction::Collectables::ICollectable>()) {
                target->Collect();
            }
        }
    });
}

Engine::Task<> CopyAndThrowActiveObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    // The handle doubles as a flag: while it is set, further interactions do not subscribe again.
    // CleanUp clears it, so the next interaction after that subscribes anew.
    if (destroyCopiesOnEndLevel && gameRestarter != nullptr && !endLevelHandle_) {
        endLevelHandle_ = gameRestarter->OnEndLevel().Add([this] { CleanUp(); });
    }
    copies.clear();
    for (const Engine::Ref<Engine::SceneObject>& ref : objetcsToThrow) {
        Engine::SceneObject* source = ref.Get();
        if (source == nullptr || !source->activeInHierarchy()) {
            continue;
        }
        Engine::SceneObject* copy = nullptr;
        // A copy that throws or comes back null costs only that object: its original stays active
        // and the loop goes on to the next.
        try {
            copy = zundrelFactory != nullptr ? zundrelFactory->InstantiatePrefab(*source) : nullptr;
        } catch (const std::exception& e) {
            Engine::Log::Error("CopyAndThrowActiveObjectOnInteract on '" + gameObject().name + "': '" +
                               source->name + "' could not be copied: " + e.what());
            continue;
        }
        if (copy == nullptr) {
            Engine::Log::Error("CopyAndThrowActiveObjectOnInteract on '" + gameObject().name + "': '" +
                               source->name + "' could not be copied");
            continue;
        }
        copy->transform().SetPositionAndRotation(source->transform().position(),
                                                 source->transform().rotation());
        auto* body = copy->GetComponent<Engine::Rigidbody>();
        if (body == nullptr) {
            body = &copy->AddComponent<Engine::Rigidbody>();
        }
        copy->AddComponent<Engine::BoxCollider>();
        // A kinematic body ignores forces, so this has to be off before AddForce.
        body->isKinematic = false;
        body->collisionDetectionMode = Engine::CollisionDetectionMode::ContinuousDynamic;
        body->AddForce(transform().forward() * force);
        copies.emplace_back(copy);
        // Done only after the copy is in place. An original that is still off is skipped by the
        // next interaction.
        source->SetActive(false);
    }
    co_return;
}

// Runs when the level ends. Copies already destroyed by something else resolve to null and are
// passed over.
void CopyAndThrowActiveObjectOnInteract::CleanUp() {
    if (gameRestarter != nullptr && endLevelHandle_) {
        gameRestarter->OnEndLevel().Remove(endLevelHandle_);
    }
    endLevelHandle_ = {};
    for (const Engine::Ref<Engine::SceneObject>& copy : copies) {
        if (Engine::SceneObject* alive = copy.Get()) {
            world().Destroy(*alive);
        }
    }
    copies.clear();
}

// Drops only the handler, which captures this; destroying the copies is left to CleanUp.
void CopyAndThrowActiveObjectOnInteract::OnDestroy() {
    if (gameRestarter != nullptr && endLevelHandle_) {
        gameRestarter->OnEndLevel().Remove(endLevelHandle_);
    }
    endLevelHandle_ = {};
}

// Achieves on each interaction, without checking whether the event was achieved before.
Engine::Task<> AchieveStringCheckableEventOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEventName)->Achieve(stringToSend);
    }
    co_return;
}

}  // namespace Zundrel::Game::Environment

namespace Vorn::Code::Achievers {

namespace Engine = Zundrel::Engine;

Engine::Task<> WatchRewardedAdOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (adsService == nullptr) {
        co_return;
    }
    const bool granted = co_await adsService->ShowAndWaitRewardedAd(adPlacementName);
    if (!granted) {
        co_return;
    }
    // Looked up after the advert, since the object may have gone while it was showing. The token
    // is passed only to the target's interaction, not to the advert.
    Engine::SceneObject* object = interactable.Get();
    auto* target =
        object != nullptr ? object->GetComponent<Zundrel::Game::Interaction::IInteractable>() : nullptr;
    if (target != nullptr) {
        co_await target->Interact(cancellationToken);
    }
}

}  // namespace Vorn::Code::Achievers
