/*
 * Makes items appear, be used up, be exchanged or be renamed when a checkable event is achieved.
 * The components that do the work sit on the same object as the reaction; the item source and the
 * consumable are fetched once in Awake or Start, and the handlers then use the kept references. So
 * the fetch has to come before the subscription, which the base Start makes. A missing source or
 * consumable is logged and ends the handler, while a source without an item ends it silently.
 */
#include "game/world/reactions/ItemReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsGrabber.h"

namespace Zundrel::Game::Environment {

namespace {

// Added along the up axis: an object at height 2 puts its item at 2.5.
constexpr float kAppearLift = 0.5f;

void LogMissing(const Engine::Component& self, const char* type, const char* what) {
    Engine::Log::Error(std::string(type) + " on '" + self.gameObject().name + "': its object has no " + what);
}

}  // namespace

void AppearItemOnAchieveCheckableEvent::Awake() {
    source_ = GetComponent<Interaction::IAppearItemSource>();
}

void AppearItemOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    Interaction::IAppearItemSource* source = source_.Get();
    if (source == nullptr) {
        LogMissing(*this, "AppearItemOnAchieveCheckableEvent", "item source");
        return;
    }
    Engine::SceneObject* item = source->GetItem();
    if (item == nullptr) {
        return;
    }
    item->SetActive(true);
    Engine::SceneObject* point = spawnPoint.Get();
    // spawnInProceduralPoint wins even when a spawn point is set. This branch leaves the item's
    // rotation alone; the other copies the point's.
    if (point == nullptr || spawnInProceduralPoint) {
        item->transform().SetPosition(transform().position() + Engine::Math::kUp * kAppearLift);
    } else {
        item->transform().SetPosition(point->transform().position());
        item->transform().SetEulerAngles(point->transform().eulerAngles());
    }
    if (disableObject) {
        gameObject().SetActive(false);
    }
}

// The consumable is fetched before the base Start subscribes, so no achievement can reach the
// handler while the reference is still unset.
void ConsumeOnAchieveCheckableEvent::Start() {
    consumable_ = GetComponent<Interaction::IConsumable>();
    OnAchieveCheckableEventReaction::Start();
}

void ConsumeOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (Interaction::IConsumable* consumable = consumable_.Get()) {
        consumable->Consume(true);
    } else {
        LogMissing(*this, "ConsumeOnAchieveCheckableEvent", "consumable");
    }
}

void ConsumeAndExchangeGrabbableOnAchieveCheckableEvent::Start() {
    consumable_ = GetComponent<Interaction::IConsumable>();
    source_ = GetComponent<Interaction::IAppearItemSource>();
    OnAchieveCheckableEventReaction::Start();
}

void ConsumeAndExchangeGrabbableOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    constexpr const char* kType = "ConsumeAndExchangeGrabbableOnAchieveCheckableEvent";
    LogReaction(true);
    Interaction::IConsumable* consumable = consumable_.Get();
    Interaction::IAppearItemSource* source = source_.Get();
    // Both are checked before anything is consumed, so a missing source does not cost the object.
    if (consumable == nullptr || source == nullptr) {
        LogMissing(*this, kType, consumable == nullptr ? "consumable" : "item source");
        return;
    }
    consumable->Consume(true);
    Engine::SceneObject* item = source->GetItem();
    if (item == nullptr) {
        return;
    }
    // Placed before it is activated, so the item never shows at its old position.
    item->transform().SetPosition(transform().position());
    item->SetActive(true);
    auto* grabbable = item->GetComponent<Interaction::IGrabbable>();
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    // Without a grabbable or a grabber the item stays active where this object stands, for the
    // player to find.
    if (grabbable == nullptr || grabber == nullptr) {
        return;
    }
    Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken();
    // The grab runs on its own; the handler does not wait for it.
    grabber->GrabItem(grabbable, std::move(token)).Forget();
}

void ChangeItemNameOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    auto* selectable = GetComponent<Interaction::ISelectable>();
    if (selectable == nullptr) {
        return;
    }
    // The item name keeps the raw key, and only the displayed name is translated. Without a
    // localisation service both are the key.
    selectable->SetItemName(newItemName);
    selectable->SetLocalizedName(
        localizationService != nullptr ? localizationService->GetLocalizedText(newItemName) : newItemName);
}

}  // namespace Zundrel::Game::Environment
