/*
 * Gives registered interactables a screen icon and decides each frame which of those in range are
 * drawn, where and how opaque. AddNewInteractable registers a HUD and listens to its zone events,
 * which move it in and out of current_, the list that Update walks. Begin looks for the detection
 * sphere and switches the updates on, Stop switches them off, and the end of the game also
 * destroys the objects of the registered HUDs. The lists hold raw pointers, so a HUD must be
 * removed before it is destroyed elsewhere.
 */
#include "game/player/items/ItemsInteractorPreview.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IHUD.h"
#include "game/player/interface/IInteractableHUD.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player {

namespace {

// Depth-first search that leaves out the root itself. The first match wins: a grandchild under the
// first child is found before a second child of the same name.
Engine::SceneObject* FindDescendant(Engine::SceneObject& root, std::string_view name) {
    for (Engine::Transform* child : root.transform().children()) {
        Engine::SceneObject& object = child->Owner();
        if (object.name == name) {
            return &object;
        }
        if (Engine::SceneObject* found = FindDescendant(object, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void ItemsInteractorPreview::Inject(Views::ICanvasRoot* canvas, IPlayer* player,
                                    Zundrel::Data::ISettings* settings, IGameRestarter* gameRestarter,
                                    Utils::ICancellationTokenProvider* cancellationTokenProvider) {
    canvasRoot_ = canvas;
    player_.Reset(player);
    settings_ = settings;
    gameRestarter_ = gameRestarter;
    ctProvider_ = cancellationTokenProvider;
    // The camera is taken from the player once, here; without one, Update has nothing to do.
    playerCamera_.Reset(player != nullptr ? player->PlayerCamera() : nullptr);
}

void ItemsInteractorPreview::Start() {
    // The handler captures this component, so its handle is kept for OnDestroy. The guard keeps a
    // second call from subscribing twice.
    if (gameRestarter_ != nullptr && !subscribedRestarter_) {
        subscribedRestarter_.Reset(gameRestarter_);
        endGameHandle_ = gameRestarter_->OnEndGame().Add([this] { OnEndGame(); });
    }
}

void ItemsInteractorPreview::OnDestroy() {
    if (IGameRestarter* live = subscribedRestarter_.Get()) {
        live->OnEndGame().Remove(endGameHandle_);
    }
    subscribedRestarter_.Reset(nullptr);
    UnsubscribeAll();
}

Engine::CancellationToken ItemsInteractorPreview::Token() const {
    return ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken();
}

float ItemsInteractorPreview::PreviewDistance() const {
    // The sphere's radius is the preview distance once Begin has found a sphere; until then the
    // default stands in.
    const Engine::SphereCollider* sphere = detectionCollider_.Get();
    return sphere != nullptr ? sphere->radius : defaultPreviewDistance;
}

void ItemsInteractorPreview::SetPreviewDistance(float value) {
    if (Engine::SphereCollider* sphere = detectionCollider_.Get()) {
        sphere->radius = value;
    }
}

void ItemsInteractorPreview::Begin() {
    canPreview_ = true;
    // Dropped first, so that a Begin that finds no player or no detector does not go on using an
    // earlier sphere.
    detectionCollider_ = nullptr;
    IPlayer* player = player_.Get();
    if (player == nullptr) {
        return;
    }
    // The volume sits under the object of the movement's character controller; a player without one is
    // searched from its root.
    const IPlayerMovement* movement = player->PlayerMovement();
    const Engine::CharacterController* controller =
        movement != nullptr ? movement->CharacterController() : nullptr;
    Engine::SceneObject& body =
        controller != nullptr ? controller->gameObject() : player->PlayerTransform().Owner();
    Engine::SceneObject* detector = FindDescendant(body, kDetectorName);
    if (detector != nullptr) {
        detectionCollider_ = detector->GetComponent<Engine::SphereCollider>();
    }
    if (!detectionCollider_) {
        Engine::Log::Warning("ItemsInteractorPreview: the player has no \"" + std::string(kDetectorName) +
                             "\" with a sphere collider; no icon will come near");
    }
}

void ItemsInteractorPreview::Stop() {
    canPreview_ = false;
    // Only the in-range list is emptied, without raising onRemove_. Registrations and
    // subscriptions stay, so a later enter event fills the list again.
    current_.clear();
}

void ItemsInteractorPreview::AddNewInteractable(IInteractableHUD* interactableHUD,
                                                std::shared_ptr<const Engine::Sprite> icon) {
    if (interactableHUD == nullptr) {
        return;
    }
    all_.push_back(interactableHUD);
    Subscription subscription{interactableHUD, {}, {}};
    subscription.enter =
        interactableHUD->OnEnterInteractZone().Add([this](IInteractableHUD* hud) { OnHudEnter(hud); });
    subscription.exit =
        interactableHUD->OnExitInteractZone().Add([this](IInteractableHUD* hud) { OnHudExit(hud); });
    subscriptions_.push_back(subscription);
    // A HUD that already has an icon keeps it. When none can be made, the interactable stays
    // registered and UpdateHud skips it.
    if (interactableHUD->Hud() == nullptr) {
        if (IHUD* hud = MakeIcon(icon != nullptr ? icon : defaultIcon)) {
            interactableHUD->SetHUD(hud);
        }
    }
}

IHUD* ItemsInteractorPreview::MakeIcon(const std::shared_ptr<const Engine::Sprite>& icon) {
    Engine::Image* parentImage = canvasRoot_ != nullptr ? canvasRoot_->HudsImage() : nullptr;
    if (hudTemplate == nullptr || parentImage == nullptr) {
        // Reported once, since the same gap would otherwise be logged for each interactable added.
        if (!reportedNoIconParent_) {
            reportedNoIconParent_ = true;
            Engine::Log::Error(std::string("ItemsInteractorPreview: ") +
                               (hudTemplate == nullptr ? "field 'hudTemplate' is not set"
                                                       : "the canvas root has no HudsImage") +
                               "; interactables get no screen icon");
        }
        return nullptr;
    }
    Engine::SceneObject* copy = nullptr;
    try {
        copy = &Engine::Instantiate(world(), *hudTemplate, &parentImage->gameObject());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("ItemsInteractorPreview: field 'hudTemplate' could not be copied: ") +
                           e.what());
        return nullptr;
    }
    auto* hud = copy->GetComponentInChildren<IHUD>(true);
    if (hud == nullptr) {
        Engine::Log::Error("ItemsInteractorPreview: field 'hudTemplate' ('" + copy->name + "') has no HUD");
        // The copy already hangs under the canvas image, so it is destroyed rather than left
        // there.
        world().Destroy(*copy);
        return nullptr;
    }
    copy->transform().SetLocalPosition(Engine::Vector3(0.0f));
    // Inactive at the parent's origin until UpdateHud finds that the icon may show and places it.
    copy->SetActive(false);
    if (Engine::Image* image = hud->Icon()) {
        image->SetSprite(icon);
    }
    return hud;
}

// Raises no onRemove_ and leaves the icon alone. A pointer that was never added, null included,
// changes nothing.
void ItemsInteractorPreview::RemoveInteractable(IInteractableHUD* interactableHUD) {
    Unsubscribe(interactableHUD);
    std::erase(all_, interactableHUD);
    std::erase(current_, interactableHUD);
}

void ItemsInteractorPreview::Unsubscribe(IInteractableHUD* hud) {
    for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
        if (it->hud == hud) {
            hud->OnEnterInteractZone().Remove(it->enter);
            hud->OnExitInteractZone().Remove(it->exit);
            // Erasing invalidates the iterator, so the loop must end here.
            subscriptions_.erase(it);
            return;
        }
    }
}

void ItemsInteractorPreview::UnsubscribeAll() {
    for (const Subscription& s : subscriptions_) {
        s.hud->OnEnterInteractZone().Remove(s.enter);
        s.hud->OnExitInteractZone().Remove(s.exit);
    }
    subscriptions_.clear();
}

void ItemsInteractorPreview::OnHudEnter(IInteractableHUD* hud) {
    // Keeps a HUD in current_ at most once; a repeated enter event raises no second onAdd_.
    if (std::find(current_.begin(), current_.end(), hud) != current_.end()) {
        return;
    }
    current_.push_back(hud);
    onAdd_.Invoke(hud);
}

void ItemsInteractorPreview::OnHudExit(IInteractableHUD* hud) {
    const auto it = std::find(current_.begin(), current_.end(), hud);
    if (it == current_.end()) {
        return;
    }
    // Update visits only the HUDs in current_, so the icon has to be hidden here as the HUD leaves
    // the list.
    if (IHUD* icon = hud->Hud()) {
        icon->Hide(Token()).Forget();
    }
    current_.erase(it);
    onRemove_.Invoke(hud);
}

void ItemsInteractorPreview::OnEndGame() {
    Stop();
    // Each HUD is unsubscribed and taken off the list before its object is destroyed, because both
    // steps need the pointer or would leave it stale. An object already being destroyed is not
    // destroyed again.
    while (!all_.empty()) {
        IInteractableHUD* hud = all_.back();
        Unsubscribe(hud);
        all_.pop_back();
        if (auto* component = Engine::ComponentOf(hud);
            component != nullptr && !component->gameObject().IsBeingDestroyed()) {
            world().Destroy(component->gameObject());
        }
    }
    all_ = {};
    current_ = {};
}

bool ItemsInteractorPreview::CanBeUsed(IInteractableHUD& hud) const {
    const IPlayer* player = player_.Get();
    if (!hud.Enabled() || player == nullptr || !player->CanLook() || !player->CanMove()) {
        return false;
    }
    Interaction::ISelectable* selectable = hud.Selectable();
    if (selectable == nullptr || !selectable->IsActive()) {
        return false;
    }
    Interaction::IInteractable* interactable = selectable->Interactable();
    if (interactable == nullptr || !interactable->Enabled()) {
        return false;
    }
    // The item already in the hand gets no icon.
    if (Interaction::IGrabbable* grabbable = selectable->Grabbable()) {
        const IItemsGrabber* grabber = player->ItemsGrabber();
        if (grabber != nullptr && grabber->CurrentItem() == grabbable) {
            return false;
        }
    }
    // Something that is not consumable passes; a consumable passes until it has been consumed.
    const Interaction::IConsumable* consumable = selectable->Consumable();
    return consumable == nullptr || !consumable->Consumed();
}

bool ItemsInteractorPreview::InLineOfSight(const Engine::Camera& camera, IInteractableHUD& hud) const {
    const Engine::RaycastHit hit =
        Engine::Physics::Linecast(world(), camera.transform().position(), hud.Transform().position(),
                                  checkCollisionLayer, Engine::QueryTriggerInteraction::Ignore);
    // A clear line is not enough: the cast has to hit a collider of the HUD or of its selectable,
    // so one of those must be on a layer in checkCollisionLayer. No hit counts as out of sight.
    if (hit.collider == nullptr) {
        return false;
    }
    if (hit.collider == hud.Collider()) {
        return true;
    }
    if (const Interaction::ISelectable* selectable = hud.Selectable()) {
        for (const auto& collider : selectable->Collider()) {
            if (collider.Get() == hit.collider) {
                return true;
            }
        }
    }
    return false;
}

void ItemsInteractorPreview::UpdateHud(const Engine::Camera& camera, IInteractableHUD& hud,
                                       Engine::CancellationToken token) {
    IHUD* icon = hud.Hud();
    if (icon == nullptr) {
        return;
    }
    const Engine::Vector3 position = hud.Transform().position();
    const Engine::Vector3 screen = camera.WorldToScreenPoint(position);
    // Each later test is skipped once show is false, so the linecast at the end runs only for HUDs
    // that could otherwise show.
    bool show = !hud.NeedsInteractable() || CanBeUsed(hud);
    if (show) {
        const Engine::Vector3 viewport = camera.ScreenToViewportPoint(screen);
        // With a margin of 0.05 the point must lie strictly between 0.05 and 0.95 on both axes: on
        // a view 1920 pixels wide, between x 96 and 1824. The depth test is needed as well,
        // because a point behind the camera can still project into that range.
        show = viewport.x > kViewportMargin && viewport.x < 1.0f - kViewportMargin &&
               viewport.y > kViewportMargin && viewport.y < 1.0f - kViewportMargin && screen.z >= 0.0f;
    }
    Engine::RectTransform* canvasRect = nullptr;
    std::optional<Engine::Vector2> canvasPoint;
    if (show) {
        Engine::Canvas* canvas = canvasRoot_ != nullptr ? canvasRoot_->Canvas() : nullptr;
        canvasRect = canvas != nullptr ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
        if (canvasRect != nullptr) {
            canvasPoint = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *canvasRect, Engine::Vector2(screen.x, screen.y), nullptr);
        }
        // If show is still true after this, canvasPoint holds a value and canvasRect is not null,
        // which the placement below relies on.
        show = canvasPoint.has_value() && InLineOfSight(camera, hud);
    }
    if (!show) {
        icon->Hide(std::move(token)).Forget();
        return;
    }
    icon->Show(std::move(token)).Forget();
    icon->Transform().SetPosition(
        canvasRect->transform().TransformPoint(Engine::Vector3(*canvasPoint, 0.0f)));
    const float range = PreviewDistance();
    const float distance = glm::distance(camera.transform().position(), position);
    // With range 3, a HUD 0.75 away gives 1 - 0.75 / 3 = 0.75, which the default linear curve
    // turns into opacity 0.75. The distance is measured from the camera, not from the sphere, so
    // it can exceed the radius and needs the clamp. A range of 0 gives nearness 0 instead of a
    // division by zero.
    const float nearness = range > 0.0f ? std::clamp(1.0f - distance / range, 0.0f, 1.0f) : 0.0f;
    icon->SetOpacity(opacityByDistance.Evaluate(nearness));
}

void ItemsInteractorPreview::Update() {
    if (!canPreview_ || settings_ == nullptr || !settings_->InteractionPreview()) {
        return;
    }
    const IPlayerCamera* playerCamera = playerCamera_.Get();
    const Engine::Camera* camera = playerCamera != nullptr ? playerCamera->Camera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const Engine::CancellationToken token = Token();
    // By index: a show or hide handler may change the list.
    for (size_t i = 0; i < current_.size(); ++i) {
        UpdateHud(*camera, *current_[i], token);
    }
}

}  // namespace Zundrel::Game::Player
