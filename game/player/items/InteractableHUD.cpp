/*
 * Creates small physics bodies that stand for interactable items and links each one to a preview
 * and its on-screen icon. The add components build a body through CreateInteractableHUDObject,
 * then call Initialize to place it and register it. Afterwards physics contacts are passed on as
 * enter and exit events. A sprite change goes straight to the attached icon, or through a new
 * registration while there is none. Destroying the body withdraws it from its preview and takes
 * the attached icon along.
 */
#include "game/player/items/InteractableHUD.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"

namespace Zundrel::Game::Player {

// Registration comes last, so the preview receives a body whose position, layer, collider and
// flags are already set. With a null preview the body is still set up, just not registered.
void InteractableHUD::Initialize(IItemsInteractorPreview* itemsPreview,
                                 std::shared_ptr<const Engine::Sprite> icon,
                                 Interaction::ISelectable* selectable, bool localOffset,
                                 Engine::Vector3 offset, bool displayHUDSinceStart, bool needsInteraction) {
    icon_ = icon;
    interactionPreview_.Reset(itemsPreview);
    previewEnabled_ = displayHUDSinceStart;
    selectable_.Reset(selectable);
    needsInteractable_ = needsInteraction;

    Engine::Transform& self = transform();
    self.SetLocalPosition(Engine::Vector3(0.0f));
    if (localOffset) {
        self.SetLocalPosition(offset);
    } else {
        // Here the parent's rotation does not turn the offset: a parent at (10, 0, 0) with offset
        // (0, 1, 0) gives world position (10, 1, 0). Without a parent the offset is the world
        // position itself.
        const Engine::Transform* parent = self.parent();
        self.SetPosition((parent != nullptr ? parent->position() : Engine::Vector3(0.0f)) + offset);
    }
    const int layer = Engine::Layers::NameToLayer(kLayer);
    // A negative index means the layer does not exist; the body then keeps its present layer and
    // set-up goes on.
    if (layer >= 0) {
        gameObject().SetLayer(layer);
    } else {
        Engine::Log::Warning("InteractableHUD '" + gameObject().name + "': there is no layer named \"HUD\"");
    }
    col_ = GetComponent<Engine::Collider>();
    if (itemsPreview != nullptr) {
        itemsPreview->AddNewInteractable(this, std::move(icon));
    }
}

void InteractableHUD::SetSprite(std::shared_ptr<const Engine::Sprite> sprite,
                                IItemsInteractorPreview* itemsPreview) {
    icon_ = sprite;
    // An existing icon is updated in place and the registration is left alone, even when the icon
    // has no image.
    if (IHUD* hud = hud_.Get()) {
        if (Engine::Image* image = hud->Icon()) {
            image->SetSprite(std::move(sprite));
        }
        return;
    }
    if (itemsPreview != nullptr) {
        // Removed first, so that the body is not registered twice.
        itemsPreview->RemoveInteractable(this);
        itemsPreview->AddNewInteractable(this, std::move(sprite));
    }
}

// The other collider is not examined, so which contacts raise the event depends on the collision
// layers alone.
void InteractableHUD::OnTriggerEnter(Engine::Collider&) {
    onEnter_.Invoke(this);
}

void InteractableHUD::OnTriggerExit(Engine::Collider&) {
    onExit_.Invoke(this);
}

void InteractableHUD::OnDestroy() {
    if (IItemsInteractorPreview* preview = interactionPreview_.Get()) {
        preview->RemoveInteractable(this);
    }
    // The icon is a separate object and has to be destroyed explicitly, unless its own destruction
    // is already under way, as when both go together.
    if (Engine::Component* icon = hud_.Owner(); icon != nullptr && !icon->gameObject().IsBeingDestroyed()) {
        world().Destroy(icon->gameObject());
    }
}

InteractableHUD& CreateInteractableHUDObject(Engine::SceneObject& owner, Engine::SceneObject& parent,
                                             Engine::Vector3 colliderSize) {
    Engine::World& world = owner.world();
    // Kept dormant until the components are added and configured, so they do not wake half set up.
    Engine::SceneObject& object =
        world.CreateDormant("HUDInteractableChild_" + owner.name, &parent, parent.scene());
    auto& hud = object.AddComponent<InteractableHUD>();
    auto& body = object.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the body stays at its offset instead of falling or being
    // pushed away.
    body.isKinematic = true;
    body.useGravity = false;
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.size = colliderSize;
    box.isTrigger = false;
    world.Awaken(object);
    return hud;
}

void AddInteractableHUD::Initialize() {
    // OnEnable and Start both lead here, and OnEnable comes again after a disable; the flag keeps
    // it to one body.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    Engine::SceneObject* parent = addInteractableHUDParent.Get();
    InteractableHUD& hud =
        CreateInteractableHUDObject(gameObject(), parent != nullptr ? *parent : gameObject(), colliderSize);
    interactableHUD_ = &hud;
    hud.Initialize(itemsInteractorPreview, icon, GetComponent<Interaction::ISelectable>(), localOffset,
                   offset, displayHUDSinceStart, needsInteractable);
}

void AddInteractableHUD::SetSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    if (InteractableHUD* hud = interactableHUD_.Get()) {
        hud->SetSprite(std::move(sprite), itemsInteractorPreview);
    }
}

// An absent list gives one body, an empty list none. Entries without an anchor are skipped, so
// three entries with one unset give two bodies, and positions in interactablesHUD_ need not match
// those in the list.
void AddMultipleInteractableHUD::Awake() {
    interactablesHUD_.clear();
    auto* selectable = GetComponent<Interaction::ISelectable>();
    const Engine::Vector3 size(0.1f);
    if (!multipleHudParents.has_value()) {
        InteractableHUD& hud = CreateInteractableHUDObject(gameObject(), gameObject(), size);
        hud.Initialize(itemsInteractorPreview, nullptr, selectable, localOffset, Engine::Vector3(0.0f), true,
                       needsInteractable);
        interactablesHUD_.emplace_back(&hud);
        return;
    }
    for (const ParentOffset& entry : *multipleHudParents) {
        Engine::SceneObject* parent = entry.ParentTransform.Get();
        if (parent == nullptr) {
            Engine::Log::Error("AddMultipleInteractableHUD on '" + gameObject().name +
                               "': an entry of 'multipleHudParents' has no 'ParentTransform'; it is skipped");
            continue;
        }
        InteractableHUD& hud = CreateInteractableHUDObject(gameObject(), *parent, size);
        hud.Initialize(itemsInteractorPreview, sprite, selectable, localOffset, entry.Offset, true,
                       needsInteractable);
        interactablesHUD_.emplace_back(&hud);
    }
}

void AddMultipleInteractableHUD::SetSprite(std::shared_ptr<const Engine::Sprite> newSprite) {
    sprite = newSprite;
    for (const auto& hud : interactablesHUD_) {
        // Bodies destroyed since Awake read null and are passed over.
        if (InteractableHUD* h = hud.Get()) {
            h->SetSprite(newSprite, itemsInteractorPreview);
        }
    }
}

}  // namespace Zundrel::Game::Player
