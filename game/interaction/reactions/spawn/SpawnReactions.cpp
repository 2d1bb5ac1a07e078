/*
 * Hands items to the player or changes their mesh. Two of the components subscribe to the
 * AppearItemSource on their own object in Awake and unsubscribe in OnDestroy; the third acts when
 * its method is called by name. Grabs are started and left to run, so neither the source's event
 * nor the caller waits for them.
 */
#include "game/interaction/reactions/spawn/SpawnReactions.h"

#include "engine/core/SceneObject.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/interface/IItemsGrabber.h"

namespace Zundrel::Game::Interaction {

void SetItemMesh(Engine::SceneObject& item, const Engine::AssetRef<Engine::Mesh>& mesh) {
    if (auto* filter = item.GetComponentInChildren<Engine::MeshFilter>(true)) {
        filter->sharedMesh = mesh;
    }
}

void GrabGrabbableOnSpawn::Awake() {
    // The source is kept so that OnDestroy unsubscribes from the same one; without a source the
    // component stays idle.
    source_ = GetComponent<AppearItemSource>();
    if (AppearItemSource* source = source_.Get()) {
        source->OnSpawnItem().Add(this, &GrabGrabbableOnSpawn::OnSpawnItem);
    }
}

void GrabGrabbableOnSpawn::OnDestroy() {
    if (AppearItemSource* source = source_.Get()) {
        source->OnSpawnItem().Remove(this, &GrabGrabbableOnSpawn::OnSpawnItem);
    }
    source_ = nullptr;
}

void GrabGrabbableOnSpawn::OnSpawnItem(Engine::SceneObject* item, Engine::CancellationToken token) {
    Grab(item, std::move(token)).Forget();
}

Engine::Task<> GrabGrabbableOnSpawn::Grab(Engine::Ref<Engine::SceneObject> item,
                                          Engine::CancellationToken token) {
    // The item arrives as a Ref and is resolved here; an item that is gone or cannot be grabbed,
    // or a player without a grabber, ends the task quietly.
    Engine::SceneObject* object = item.Get();
    IGrabbable* grabbable = object != nullptr ? object->GetComponent<IGrabbable>() : nullptr;
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    if (grabbable == nullptr || grabber == nullptr) {
        co_return;
    }
    co_await grabber->GrabItem(grabbable, std::move(token));
}

void ChangeMeshOfItemOnSpawn::Awake() {
    appearItemSource_ = GetComponent<AppearItemSource>();
    if (AppearItemSource* source = appearItemSource_.Get()) {
        source->OnSpawnItem().Add(this, &ChangeMeshOfItemOnSpawn::OnSpawnItem);
    }
}

void ChangeMeshOfItemOnSpawn::OnDestroy() {
    if (AppearItemSource* source = appearItemSource_.Get()) {
        source->OnSpawnItem().Remove(this, &ChangeMeshOfItemOnSpawn::OnSpawnItem);
    }
    appearItemSource_ = nullptr;
}

void ChangeMeshOfItemOnSpawn::OnSpawnItem(Engine::SceneObject* item, Engine::CancellationToken /*token*/) {
    // The source may report a null item, and SetItemMesh takes a reference, so the check has to
    // come first.
    if (item != nullptr) {
        SetItemMesh(*item, meshToApply);
    }
}

void GrabGrabbableOnAnimationEvent::GrabGrabbable() {
    Grabbable* item = grabbable.Get();
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    if (item == nullptr || grabber == nullptr) {
        return;
    }
    // Without a provider the grab runs on a token that is never cancelled.
    const Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
    grabber->GrabItem(item, token).Forget();
}

}  // namespace Zundrel::Game::Interaction
