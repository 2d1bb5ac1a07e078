/*
 * Runs a hiding place from the moment the player walks into its trigger until they leave it.
 * Entering starts a coroutine that makes the player invisible as a target, walks them along the
 * hidden points, closes the leaves and finally hooks OpenHidingPlace to the door. Using the door
 * then gives back movement, buttons, item and visibility, and leaving the trigger re-enables the
 * door and the place's own interactable. The hidden_ flag blocks a second entry meanwhile, and
 * player_ and target_ carry the player between these steps.
 */
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"

#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Interaction {

namespace {

constexpr float kLeavesSeconds = 0.3f;

// The current item is asked for only while the grabber reports that it carries one; null covers
// both a missing grabber and an empty hand.
Interaction::IGrabbable* ItemInHand(Player::IPlayer& player) {
    Player::IItemsGrabber* grabber = player.ItemsGrabber();
    return grabber != nullptr && grabber->CarryingItem() ? grabber->CurrentItem() : nullptr;
}

void Record(const char* name, const Engine::SceneObject& place) {
    Engine::Trace::Record("hiding", name, {{"place", place.name}});
}

}  // namespace

// Each of these may be null: the code checks them at every use and leaves out the effect that
// needs them.
void HideOnEnterPlace::Inject(Input::IGameInputControllerManager* gameInputControllerManager,
                              Audio::IAudioProvider* audio,
                              CheckableEvents::ICheckableEventsProvider* checkableEventsProvider,
                              Zundrel::Data::ISettings* settings,
                              Utils::ICancellationTokenProvider* ctProvider) {
    gameInputControllerManager_ = gameInputControllerManager;
    audioProvider_ = audio;
    checkableEventsProvider_ = checkableEventsProvider;
    settings_ = settings;
    ctProvider_ = ctProvider;
}

void HideOnEnterPlace::OnEnable() {
    if (Interactable* door = interactableDoor.Get()) {
        door->SetEnabled(true);
        // Removing before adding keeps a single subscription however often the component is
        // enabled.
        door->OnInteract().Remove(this, &HideOnEnterPlace::EnableOwnInteractable);
        door->OnInteract().Add(this, &HideOnEnterPlace::EnableOwnInteractable);
    }
}

// The door and the player may outlive this component, so its handlers must come off, or a later
// event would call into a destroyed object.
void HideOnEnterPlace::OnDestroy() {
    if (Interactable* door = interactableDoor.Get()) {
        door->OnInteract().Remove(this, &HideOnEnterPlace::EnableOwnInteractable);
        door->OnInteract().Remove(this, &HideOnEnterPlace::OpenHidingPlace);
    }
    ListenToDeath(nullptr, false);
}

// --- small helpers

Input::IGameInputController* HideOnEnterPlace::Scheme() const {
    return gameInputControllerManager_ != nullptr ? gameInputControllerManager_->GameInputController()
                                                  : nullptr;
}

// Picks the button for the present stance: bend down for a standing player, stand up otherwise.
// With no known player it assumes standing. Since the answer changes with the stance, callers ask
// again each time.
Views::Input::IGameInputView* HideOnEnterPlace::StanceButton() const {
    Input::IGameInputController* scheme = Scheme();
    if (scheme == nullptr) {
        return nullptr;
    }
    Player::IPlayer* player = player_.Get();
    return player == nullptr || player->IsStanding() ? scheme->BendDownInputView()
                                                     : scheme->StandUpInputView();
}

// Starts the view's animation without waiting for it. The token is an empty one, not the
// provider's.
void HideOnEnterPlace::Show(Views::IWindow* view) {
    if (view != nullptr) {
        view->Show(Engine::CancellationToken()).Forget();
    }
}

void HideOnEnterPlace::Hide(Views::IWindow* view) {
    if (view != nullptr) {
        view->Hide(Engine::CancellationToken()).Forget();
    }
}

void HideOnEnterPlace::ShowStanceAndTrap() {
    Show(StanceButton());
    if (Input::IGameInputController* scheme = Scheme()) {
        Show(scheme->TrapInputView());
    }
}

void HideOnEnterPlace::SetOwnInteractable(bool enabled) {
    if (auto* own = GetComponent<IInteractable>()) {
        own->SetEnabled(enabled);
    }
}

void HideOnEnterPlace::EnableOwnInteractable() {
    SetOwnInteractable(true);
}

void HideOnEnterPlace::SetDoorEnabled(bool enabled) {
    if (Interactable* door = interactableDoor.Get()) {
        door->SetEnabled(enabled);
    }
}

void HideOnEnterPlace::ReenableDoor() {
    SetDoorEnabled(true);
}

// Listens to at most one player, since the previous one is always dropped first; passing nullptr
// and false just stops. The listened player is stored apart from player_, which stays set after
// the player has left.
void HideOnEnterPlace::ListenToDeath(Player::IPlayer* player, bool listen) {
    if (Player::IPlayer* previous = listenedPlayer_.Get()) {
        previous->OnKilledByEnemy().Remove(this, &HideOnEnterPlace::ReenableDoor);
    }
    listenedPlayer_ = nullptr;
    if (listen && player != nullptr) {
        // Being killed inside would otherwise leave the door disabled, as the sequence turns it
        // off on entry.
        player->OnKilledByEnemy().Add(this, &HideOnEnterPlace::ReenableDoor);
        listenedPlayer_ = player;
    }
}

// An unset name means there is no event to achieve.
void HideOnEnterPlace::Achieve(const std::optional<std::string>& eventName) {
    if (eventName.has_value() && checkableEventsProvider_ != nullptr) {
        checkableEventsProvider_->GetCheckableEvent(*eventName)->Achieve();
    }
}

bool HideOnEnterPlace::Ghost() const {
    return settings_ != nullptr && settings_->DifficultyMode() == Zundrel::Data::DifficultyMode::Ghost;
}

// --- entering

void HideOnEnterPlace::OnTriggerEnter(Engine::Collider& other) {
    // The controller test lets other colliders pass through the trigger without effect, and
    // hidden_ ignores triggers that fire again while the player is being moved or is already
    // inside.
    if (hidden_ || other.gameObject().GetComponent<Engine::CharacterController>() == nullptr) {
        return;
    }
    auto* player = other.GetComponentInParent<Player::IPlayer>();
    if (player == nullptr) {
        return;
    }
    player_ = player;
    ListenToDeath(player, true);
    target_ = player->TargetBehaviour();
    HidingSequence().Forget();
    Record("BeginHide", gameObject());
    onBeginHide_.Invoke();
    Achieve(eventToAchieveOnEnter);
}

// Position and rotation of all leaves are joined into one sequence: two leaves give four tweens of
// 0.3 seconds each. Unset leaves are skipped, and without a tween manager the result is an empty
// tween.
Engine::Tween HideOnEnterPlace::CloseLeaves() {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        return {};
    }
    Engine::Tween sequence = tweens->Sequence();
    for (const DoorAndHiddenTransform& door : doors) {
        if (Engine::SceneObject* leaf = door.DoorTransform()) {
            sequence.Join(tweens->LocalMove(leaf->transform(), door.HiddenPosition(), kLeavesSeconds));
            sequence.Join(tweens->LocalRotate(leaf->transform(), door.HiddenRotation(), kLeavesSeconds));
        }
    }
    return sequence;
}

Engine::Task<> HideOnEnterPlace::HidingSequence() {
    Player::IPlayer* player = player_.Get();
    // Leaves before anything is changed, so hidden_ stays false and a later entry can still
    // succeed.
    if (player == nullptr || !player->Alive()) {
        co_return;
    }
    SetOwnInteractable(false);
    // Set before the first wait, so that trigger events during the walk don't start a second
    // sequence. It stays set until OpenHidingPlace.
    hidden_ = true;
    if (IA::ITarget* target = target_.Get()) {
        target->SetIsVisible(false);
    }
    SetDoorEnabled(false);
    // Crouching goes through the stance button's own action, as if the player had pressed it. For
    // a standing player StanceButton returns the bend-down view.
    if (!canEnterStandingUp && player->IsStanding()) {
        if (Views::Input::IGameInputView* stance = StanceButton()) {
            stance->ForceAction();
        }
    }
    player->SetCanMove(false);

    std::vector<Engine::Transform*> path;
    path.reserve(hiddenTransforms.size());
    const Player::IPlayerMovement* movement = player->PlayerMovement();
    const Engine::CharacterController* controller =
        movement != nullptr ? movement->CharacterController() : nullptr;
    for (const Engine::Ref<Engine::SceneObject>& entry : hiddenTransforms) {
        if (Engine::SceneObject* point = entry.Get()) {
            // Levels the point with the player's controller so the walk doesn't change height: a
            // point at y 1.4 with the controller at 0.9 goes to 0.9. This moves the scene object
            // itself, not a copy.
            if (automaticYPosition && controller != nullptr) {
                Engine::Vector3 position = point->transform().position();
                position.y = controller->transform().position().y;
                point->transform().SetPosition(position);
            }
            path.push_back(&point->transform());
        }
    }

    Input::IGameInputController* scheme = Scheme();
    if (!playerCanMoveHidden) {
        Hide(StanceButton());
    }
    // The drop button goes only if there is something to drop; OpenHidingPlace brings back both
    // the button and the item.
    if (Interaction::IGrabbable* item = ItemInHand(*player)) {
        if (scheme != nullptr) {
            Hide(scheme->DropItemInputView());
        }
        item->Hide();
    }
    if (scheme != nullptr) {
        Hide(scheme->TrapInputView());
    }

    // The token is a named local: GCC 12 destroys a conditional's temporary twice inside a co_await.
    Engine::CancellationToken token;
    if (ctProvider_ != nullptr) {
        token = ctProvider_->GetToken();
    }
    co_await player->MoveTo(std::move(path), token);

    // The leaves and the sound start together, and only the leaves are waited for. Without leaves
    // the list is empty and there is no sound.
    std::vector<Engine::Task<>> waits;
    if (!doors.empty()) {
        waits.push_back(Utils::Extensions::DOAsync(CloseLeaves(), Engine::CancellationToken()));
        if (audioProvider_ != nullptr) {
            audioProvider_->Play3DSoundAtTransform(hideAudioName, transform());
        }
    }
    if (reverbEffect && audioProvider_ != nullptr) {
        audioProvider_->SetHiddenPostEffects();
    }
    co_await Engine::WhenAll(std::move(waits));

    Record("EndHidding", gameObject());
    onEndHidding_.Invoke();
    // Resolved again because the player may have been destroyed during the waits; the old pointer
    // must not be used past them. The end event has already been raised by then.
    player = player_.Get();
    if (player == nullptr) {
        co_return;
    }
    if (Player::IPlayerCamera* camera = player->PlayerCamera()) {
        if (Player::IPlayerCameraMovement* cameraMovement = camera->CameraMovement()) {
            const Engine::Vector3 rotation = camera->GetCameraRotation();
            // The desired rotation takes the y angle first and x second, so a camera rotation of
            // (10, 90, 0) becomes {90, 10}. It is set before looking is allowed again, so that the
            // view goes on from where it points now.
            cameraMovement->SetDesiredRotation({rotation.y, rotation.x});
        }
    }
    // A place with leaves updates their open/close components; interactableDoor gets its call only
    // when no leaves are configured.
    if (!doors.empty()) {
        for (const DoorAndHiddenTransform& door : doors) {
            Engine::SceneObject* leaf = door.DoorTransform();
            if (auto* openClose = leaf != nullptr ? leaf->GetComponent<IOpenClose>() : nullptr) {
                openClose->SetClosed(false, false).Forget();
            }
        }
    } else if (Interactable* door = interactableDoor.Get()) {
        if (auto* openClose = door->GetComponent<IOpenClose>()) {
            openClose->SetClosed(true, true).Forget();
        }
    }
    player->SetCanLook(true);
    if (playerCanMoveHidden) {
        player->SetCanMove(true);
    } else if (Input::IGameInputController* current = Scheme()) {
        Hide(current->MovementInput());
    }
    // Leaving is hooked up as the last step, once the player is in place. PlayerStartInside may
    // have added the same handler already, hence the removal first.
    if (Interactable* door = interactableDoor.Get()) {
        door->OnInteract().Remove(this, &HideOnEnterPlace::OpenHidingPlace);
        door->OnInteract().Add(this, &HideOnEnterPlace::OpenHidingPlace);
        door->SetEnabled(true);
    }
}

// --- leaving

void HideOnEnterPlace::OpenHidingPlace() {
    hidden_ = false;
    Record("OpenHidingPlace", gameObject());
    if (Interactable* door = interactableDoor.Get()) {
        door->OnInteract().Remove(this, &HideOnEnterPlace::OpenHidingPlace);
        door->SetEnabled(false);
    }
    if (reverbEffect && audioProvider_ != nullptr) {
        audioProvider_->SetNormalPostEffects();
    }
    Input::IGameInputController* scheme = Scheme();
    Player::IPlayer* player = player_.Get();
    // Needed only where the sequence kept movement locked; otherwise it had already given movement
    // back.
    if (!playerCanMoveHidden) {
        if (player != nullptr) {
            player->SetCanMove(true);
        }
        if (scheme != nullptr) {
            Show(scheme->MovementInput());
        }
    }
    if (Interaction::IGrabbable* item = player != nullptr ? ItemInHand(*player) : nullptr) {
        if (scheme != nullptr) {
            Show(scheme->DropItemInputView());
        }
        item->Show();
    }
    // In Ghost mode the target isn't made visible again, neither here nor on exit.
    if (!Ghost()) {
        if (IA::ITarget* target = target_.Get()) {
            target->SetIsVisible(true);
        }
    }
    ShowStanceAndTrap();
}

void HideOnEnterPlace::OnTriggerExit(Engine::Collider& other) {
    if (other.gameObject().GetComponent<Engine::CharacterController>() == nullptr) {
        return;
    }
    auto* player = other.GetComponentInParent<Player::IPlayer>();
    if (player == nullptr) {
        return;
    }
    // No need to listen any more, because the door is enabled right here.
    ListenToDeath(nullptr, false);
    SetDoorEnabled(true);
    SetOwnInteractable(true);
    Record("Exit", gameObject());
    onExit_.Invoke();
    Achieve(eventToAchieveOnExit);
    // Taken from the collider that leaves, so visibility is restored even if no target was
    // remembered on entry.
    target_ = other.GetComponentInParent<IA::ITarget>();
    if (!Ghost()) {
        if (IA::ITarget* target = target_.Get()) {
            target->SetIsVisible(true);
        }
    }
    ShowStanceAndTrap();
}

// Prepares the way out for a player who begins in the place: it stores the player and target and
// hooks up the door, but plays no sequence and moves nobody. A null player clears both references,
// while the door is still hooked up.
void HideOnEnterPlace::PlayerStartInside(Player::IPlayer* player) {
    player_ = player;
    target_ = player != nullptr ? player->TargetBehaviour() : nullptr;
    if (Interactable* door = interactableDoor.Get()) {
        door->OnInteract().Remove(this, &HideOnEnterPlace::OpenHidingPlace);
        door->OnInteract().Add(this, &HideOnEnterPlace::OpenHidingPlace);
    }
    SetOwnInteractable(false);
}

}  // namespace Zundrel::Game::Interaction
