/*
 * Keeps one interaction open while the player looks through the telescope:
 * ItemResponseToInteraction alters the camera, shows the view, waits for its leave event and then
 * puts the camera back. The event handler and the waiting coroutine meet in leaveSource, which the
 * handler completes. Camera, movement, limits and grabber are checked separately, so a missing one
 * skips only its own steps.
 */
#include "game/interaction/interactables/camera/InteractableChangeCamera.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "game/input/interface/ITelescopeInputView.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/world/interface/FollowTransformSmooth.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::Interaction {

namespace {

void SetFov(Player::IPlayerCamera* camera, float fov) {
    if (camera != nullptr && camera->Camera() != nullptr) {
        camera->Camera()->fieldOfView = fov;
    }
}

}  // namespace

bool InteractableChangeCamera::FogRemoved() const {
    // Missing settings count as the darker setting being off, so the fog is left alone.
    return removeFog && settings != nullptr && settings->Darker();
}

Engine::Task<> InteractableChangeCamera::ItemResponseToInteraction(
    Engine::CancellationToken cancellationToken) {
    Engine::TaskCompletionSource<bool> leaveSource;
    if (gameInputControllerManager == nullptr || player == nullptr) {
        co_return;
    }
    Engine::InterfaceRef<Views::Input::ITelescopeInputView> view(
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::Input::ITelescopeInputView>(
            gameInputControllerManager->GameInputViews()));
    // Checked before anything is changed, because without a view no leave event could ever end the
    // interaction.
    if (!view) {
        co_return;
    }
    Player::IPlayerCamera* camera = player->PlayerCamera();
    Player::IPlayerCameraMovement* movement = camera != nullptr ? camera->CameraMovement() : nullptr;
    auto* limits = camLimits != nullptr ? camLimits->GetComponent<Player::ICameraParameters>() : nullptr;
    if (movement != nullptr) {
        movement->SetCameraLimits(limits);
    }
    SetFov(camera, desiredFov);
    if (camera != nullptr) {
        camera->SetCameraFarClipPlane(camera->DefaultFarClipPlane());
    }
    if (FogRemoved()) {
        world().settings.fog = false;
    }
    // Subscribed before the first await, so a leave raised during the item drop or the camera move
    // is kept in leaveSource and not missed. The handler captures its own copies, and TrySetResult
    // tolerates a repeated leave.
    const Engine::EventHandle leaveHandle =
        view->OnLeave().Add([leaveSource, view, cancellationToken]() mutable {
            leaveSource.TrySetResult(true);
            if (auto* telescope = view.Get()) {
                telescope->Hide(cancellationToken).Forget();
            }
        });
    Player::IItemsGrabber* grabber = player->ItemsGrabber();
    if (dropItem && grabber != nullptr && grabber->CarryingItem()) {
        co_await grabber->DropItem();
    }
    if (changeCameraPosition && cameraPosition != nullptr && movement != nullptr) {
        // The telescope view is shown only after this task has ended.
        co_await movement->SetTransformToFollow(cameraPosition->transform(), Engine::Vector3{0.0f},
                                                kCameraMoveSeconds, cancellationToken);
    }
    // Resolved again, as the view may have been destroyed during the awaits above.
    if (auto* telescope = view.Get()) {
        co_await telescope->Show(cancellationToken);
    }
    co_await leaveSource.GetTask();

    // The player may have been rebuilt meanwhile: ask again.
    camera = player->PlayerCamera();
    movement = camera != nullptr ? camera->CameraMovement() : nullptr;
    if (movement != nullptr) {
        movement->SetCameraLimits(nullptr);
        // Detaches whether or not changeCameraPosition started a follow, since no record of that
        // is kept.
        if (movement->FollowSmooth() != nullptr) {
            movement->FollowSmooth()->Disattach();
        }
    }
    if (auto* telescope = view.Get()) {
        telescope->OnLeave().Remove(leaveHandle);
    }
    // Goes to the fixed walking angle and not to a saved one: with the default desiredFov the
    // camera is set to 20 degrees on entry and 60 on leaving.
    SetFov(camera, kWalkingFov);
    if (camera != nullptr) {
        camera->RestoreFarClipPlane();
    }
    if (FogRemoved()) {
        world().settings.fog = true;
    }
}

}  // namespace Zundrel::Game::Interaction
