/*
 * Carries out the cheat for a hint's subject: an item goes to the player's grabber, a puzzle moves
 * the player, a code appears as a message, and a multiple element passes the call to the one its
 * selector returns. The first three await the reactions on their own object before that action.
 * The item variants share one DoCheat and differ in how GetItem and ElementPosition find the
 * instance. Missing references give an empty name, the origin or a skipped step.
 */
#include "game/hints/cheat/CheatElements.h"

#include <exception>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/flow/interface/IItemData.h"
#include "game/hints/cheat/CheatItemPositionProviders.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IClimber.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Data::Progression::Cheat {

using Game::Interaction::IGrabbable;

namespace {

std::string ItemNameOf(const Engine::AssetRef<Scriptables::Items::ItemDataAsset>& asset) {
    return asset != nullptr ? asset->itemName : std::string();
}

IGrabbable* GrabbableOf(Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<IGrabbable>() : nullptr;
}

}  // namespace

Engine::Task<> CheatElement::DoOnCheatConsequences(Engine::CancellationToken cancellationToken) {
    std::vector<Engine::Task<>> reactions;
    for (IOnCheat* reaction : gameObject().GetComponents<IOnCheat>()) {
        reactions.push_back(reaction->DoOnCheat(cancellationToken));
    }
    co_await Engine::WhenAll(std::move(reactions));
}

std::string CheatItem::Name() const {
    return ItemNameOf(grabbableItemDataAsset);
}

// GetItem passes true for activated and ElementPosition passes false, so asking where the item is
// does not request that it be switched on.
IGrabbable* CheatItem::Instance(const std::string& itemName, bool activated) const {
    if (itemsFacade == nullptr) {
        return nullptr;
    }
    return GrabbableOf(itemsFacade->GetGameplayItem(itemName, activated, true));
}

// A provider, when set, decides alone and may be given a null item. Without one, a null item gives
// the origin, which a caller cannot tell from an item that really lies there.
Engine::Vector3 CheatItem::PositionOf(IGrabbable* item) const {
    if (positionProvider) {
        return positionProvider->GetItemPosition(item);
    }
    Engine::Transform* itemTransform = item != nullptr ? item->ItemTransform() : nullptr;
    return itemTransform != nullptr ? itemTransform->position() : Engine::Vector3{0.0f};
}

IGrabbable* CheatItem::GetItem() {
    return Instance(Name(), true);
}

Engine::Vector3 CheatItem::ElementPosition() const {
    return PositionOf(Instance(Name(), false));
}

Engine::Task<> CheatItem::DoCheat(Engine::CancellationToken cancellationToken) {
    // This ends in the virtual GetItem, so a derived class's lookup applies here. It runs before
    // the reactions: they find the item already fetched, and they do not run at all when there is
    // none.
    IGrabbable* item = GrabbableItem();
    if (item == nullptr) {
        Engine::Log::Warning("Cheat item '" + Name() + "' on '" + gameObject().name +
                             "': no instance to hand over");
        co_return;
    }
    // The reactions may last several frames, in which the item can go away. The reference is
    // therefore tested again after the await, and the raw pointer is not used past this line.
    Engine::InterfaceRef<IGrabbable> kept(item);
    co_await DoOnCheatConsequences(cancellationToken);
    if (player != nullptr && player->ItemsGrabber() != nullptr && kept) {
        co_await player->ItemsGrabber()->GrabItem(kept.Get(), cancellationToken);
    }
}

// The lookup uses the previous element's name; this element's own asset still supplies its Name.
IGrabbable* CheatItemDuplicate::GetItem() {
    if (!previousCheatItem || itemsFacade == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* instance = itemsFacade->GetGameplayItem(previousCheatItem->Name(), true, true);
    if (instance == nullptr) {
        return nullptr;
    }
    // The interactable ends up enabled whatever state it was in, and an instance without one is
    // still handed over.
    if (auto* interactable = instance->GetComponent<Game::Interaction::IInteractable>()) {
        interactable->SetEnabled(true);
    }
    return GrabbableOf(instance);
}

// The previous element's own rules apply. If it is a CheatItemInScene whose object is off and
// getIfNotActive is false, it returns null, and the result is the origin unless a position
// provider answers.
Engine::Vector3 CheatItemDuplicate::ElementPosition() const {
    return PositionOf(previousCheatItem ? previousCheatItem->GrabbableItem() : nullptr);
}

IGrabbable* CheatItemInScene::GetItem() {
    if (!grabbableItem) {
        return nullptr;
    }
    if (!grabbableItem->activeInHierarchy()) {
        // Null here makes DoCheat log its warning and stop before the reactions.
        if (!getIfNotActive) {
            return nullptr;
        }
        grabbableItem->SetActive(true);
    }
    return GrabbableOf(grabbableItem.Get());
}

// Reads the placed object directly instead of through GetItem, so asking for the position leaves
// an inactive object off.
Engine::Vector3 CheatItemInScene::ElementPosition() const {
    return PositionOf(GrabbableOf(grabbableItem.Get()));
}

std::string CheatPuzzle::Name() const {
    return puzzleDataAsset != nullptr ? puzzleDataAsset->Name() : std::string();
}

Engine::Vector3 CheatPuzzle::ElementPosition() const {
    return transformToTeleportPlayer ? transformToTeleportPlayer->transform().position()
                                     : Engine::Vector3{0.0f};
}

// The player must not be null; DoCheat checks that first. Without a target nothing moves, though
// DoCheat still shows and hides the transition screen.
void CheatPuzzle::PlacePlayer() {
    if (!transformToTeleportPlayer) {
        return;
    }
    const Engine::Vector3 position = transformToTeleportPlayer->transform().position();
    const Engine::Vector3 euler = transformToTeleportPlayer->transform().eulerAngles();
    if (Game::Player::IPlayerMovement* movement = player->PlayerMovement()) {
        Engine::CharacterController* controller = movement->CharacterController();
        if (controller != nullptr) {
            // An enabled controller could resist or override a direct change of position, so it
            // stays off until the new place is set.
            controller->SetEnabled(false);
        }
        movement->SetCharacterControllerPositionAndRotation(position, euler);
        if (controller != nullptr) {
            controller->SetEnabled(true);
        }
    }
    if (Game::Player::IPlayerCamera* camera = player->PlayerCamera()) {
        camera->SetCameraRotation(euler);
        if (Game::Player::IPlayerCameraMovement* cameraMovement = camera->CameraMovement()) {
            const Engine::Vector3 rotation = camera->GetCameraRotation();
            // The order changes from x, y to y, x: a camera rotation of (10, 90, 0) gives a
            // desired rotation of (90, 10). Setting it before the smoothing starts makes that aim
            // at the new view and not at an older one.
            cameraMovement->SetDesiredRotation(Engine::Vector2{rotation.y, rotation.x});
            cameraMovement->StartSmoothCamera();
        }
        camera->SetCanLook(true);
    }
}

Engine::Task<> CheatPuzzle::DoCheat(Engine::CancellationToken cancellationToken) {
    // The reactions come before the player check, so they have run even when the cheat then stops
    // with an error.
    co_await DoOnCheatConsequences(cancellationToken);
    if (player == nullptr) {
        Engine::Log::Error("Cheat puzzle '" + Name() + "' on '" + gameObject().name +
                           "': no player to carry");
        co_return;
    }
    // Climbing, walking and camera movement all end before the screen is awaited, so that none of
    // them carries on while it comes up.
    if (auto* climber = player->PlayerTransform().Owner().GetComponent<Game::Player::IClimber>();
        climber != nullptr && climber->Climbing()) {
        climber->EndClimb();
    }
    if (player->PlayerMovement() != nullptr) {
        player->PlayerMovement()->StopMovement();
    }
    if (player->PlayerCamera() != nullptr) {
        player->PlayerCamera()->StopCameraMovement();
    }
    if (sceneTransitionView != nullptr) {
        co_await sceneTransitionView->Show(0.1f, cancellationToken);
    }
    PlacePlayer();
    // The wait lies between the move and Hide, which keeps the screen up just after the player has
    // been placed. A missing screen or time adapter skips its own step, and the move still
    // happens.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(500, cancellationToken);
    }
    if (sceneTransitionView != nullptr) {
        co_await sceneTransitionView->Hide(cancellationToken);
    }
    // In Ghost mode, or without settings, the target's visibility stays as it was.
    if (settings != nullptr && settings->DifficultyMode() != Data::DifficultyMode::Ghost &&
        player->TargetBehaviour() != nullptr) {
        player->TargetBehaviour()->SetIsVisible(true);
    }
}

// The item asset only names the element; the code itself is found by codePasswordID.
std::string CheatCode::Name() const {
    return ItemNameOf(grabbableItemDataAsset);
}

Engine::Vector3 CheatCode::ElementPosition() const {
    return codeTransform ? codeTransform->transform().position() : Engine::Vector3{0.0f};
}

Engine::Task<> CheatCode::DoCheat(Engine::CancellationToken cancellationToken) {
    // The code is read before the reactions, so a password they change does not alter what is
    // shown. Without a provider it stays unset and the message text is empty.
    std::optional<std::string> code;
    if (passwordsProvider != nullptr) {
        code = passwordsProvider->GetPassword(codePasswordID);
    }
    co_await DoOnCheatConsequences(cancellationToken);
    Views::IGameMessageView* messageView =
        canvasRoot != nullptr ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
                                    canvasRoot->GameViews())
                              : nullptr;
    if (messageView == nullptr) {
        Engine::Log::Error("Cheat code '" + Name() + "' on '" + gameObject().name +
                           "': no message view among the canvas views; the code is not shown");
        co_return;
    }
    co_await messageView->ShowMessage(code.value_or(std::string()), cancellationToken,
                                      Engine::Color{0, 0, 0, 0});
}

// The selector is asked on each call and nothing is cached, so name, position and cheat follow its
// current choice.
ICheatElement* MultipleCheatElement::Selected() const {
    return cheatElementSelector ? cheatElementSelector->CheatElementSelected() : nullptr;
}

std::string MultipleCheatElement::Name() const {
    ICheatElement* selected = Selected();
    return selected != nullptr ? selected->Name() : std::string();
}

Engine::Vector3 MultipleCheatElement::ElementPosition() const {
    ICheatElement* selected = Selected();
    return selected != nullptr ? selected->ElementPosition() : Engine::Vector3{0.0f};
}

// DoOnCheatConsequences is not called for this object. Its own IOnCheat components run only if the
// selected element sits on the same object.
Engine::Task<> MultipleCheatElement::DoCheat(Engine::CancellationToken cancellationToken) {
    ICheatElement* selected = Selected();
    if (selected == nullptr) {
        Engine::Log::Error("Multiple cheat element on '" + gameObject().name + "': no element selected");
        co_return;
    }
    co_await selected->DoCheat(cancellationToken);
}

}  // namespace Zundrel::Data::Progression::Cheat
