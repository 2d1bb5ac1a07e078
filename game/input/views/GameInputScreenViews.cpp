/*
 * Turns a tap or a key press into an interaction with whatever lies under a screen point. Both
 * paths go through CheckInteraction, which leaves the hit item selected when it gives true. The
 * callers then raise OnActionBegin and unselect afterwards, so handlers run while the selection
 * still stands.
 */
#include "game/input/views/GameInputScreenViews.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Camera.h"
#include "game/input/views/GameInputKeyboardView.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Views::Input {

bool CheckInteraction(const Engine::World& world, Game::Player::IPlayer* player, Engine::Vector2 screenPoint,
                      float interactDistance, uint32_t inputLayerMask) {
    // A null player or selector ends the test here, which is why callers may use player without a
    // check after a true result.
    Game::Player::IItemsSelector* selector = player != nullptr ? player->ItemsSelector() : nullptr;
    if (selector == nullptr) {
        return false;
    }
    Game::Player::IPlayerCamera* playerCamera = player->PlayerCamera();
    Engine::Camera* camera = playerCamera != nullptr ? playerCamera->Camera() : nullptr;
    if (camera != nullptr) {
        const Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        const Engine::RaycastHit hit =
            Engine::Physics::Raycast(world, ray.origin, ray.direction, interactDistance, inputLayerMask);
        if (hit) {
            // Only this one hit is examined: if its object has no ISelectable, nothing else along
            // the ray is tried and the selection is cleared below.
            if (auto* selectable =
                    hit.collider->gameObject().GetComponent<Game::Interaction::ISelectable>()) {
                selector->SelectItem(selectable);
                return true;
            }
        }
    }
    // Reached by a missing camera, a miss and an unselectable hit alike, so an old selection never
    // outlasts a failed test.
    selector->UnselectItem();
    return false;
}

void GameInputScreenView::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Log::Info("Clickar la pantalla!");
    if (CheckInteraction(world(), player, eventData.position, interactDistance, inputLayerMask)) {
        onActionBegin_.Invoke();
        // The selector is fetched anew because the handlers have just run.
        if (Game::Player::IItemsSelector* selector = player->ItemsSelector()) {
            selector->UnselectItem();
        }
    }
}

void GameInputKeyboardScreenView::Update() {
    if (!Engine::Input::Of(world()).GetKeyDown(key)) {
        return;
    }
    Engine::RectTransform* crosshair = centerPoint.Get();
    // This check comes after the key test, so a missing crosshair is logged once per press and not
    // every frame.
    if (crosshair == nullptr) {
        Engine::Log::Error("GameInputKeyboardScreenView on '" + gameObject().name +
                           "': field 'centerPoint' refers to nothing; the key does nothing");
        return;
    }
    // The crosshair's position is taken as a screen point unchanged, with z dropped: (960, 540, 0)
    // is tested as (960, 540).
    const Engine::Vector3 at = crosshair->transform().position();
    if (CheckInteraction(world(), player, {at.x, at.y}, interactDistace, inputLayerMask)) {
        onActionBegin_.Invoke();
        if (Game::Player::IItemsSelector* selector = player->ItemsSelector()) {
            selector->UnselectItem();
        }
    }
}

void GameInputKeyboardScreenView::ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) {
    ChangeImageSprite(icon.Get(), std::move(sprite));
}

void GameInputKeyboardScreenView::ChangeText(const std::string& text) {
    if (Engine::Text* label = updateText.Get()) {
        label->text = text;
    }
}

}  // namespace Zundrel::Views::Input
