/*
 * Feeds finger drags to the player's camera. Drags on the area itself and on the listed buttons
 * meet in OnDrag, which stores the step as the look input and then moves the camera by it. Start
 * attaches to the buttons and OnDestroy detaches from them.
 */
#include "game/input/joysticks/GameLookInputMobile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Views::Input {

void GameLookInputMobile::Start() {
    View::Start();
    for (const Engine::Ref<GameInputButtonView>& entry : dragButtons) {
        if (GameInputButtonView* button = entry.Get()) {
            button->OnDragButton().Add(this, &GameLookInputMobile::OnDrag);
            // Kept apart from the public dragButtons list, so OnDestroy detaches from exactly
            // these buttons even if that list has changed.
            subscribed_.push_back(entry);
        }
    }
}

void GameLookInputMobile::OnDestroy() {
    for (const Engine::Ref<GameInputButtonView>& entry : subscribed_) {
        if (GameInputButtonView* button = entry.Get()) {
            button->OnDragButton().Remove(this, &GameLookInputMobile::OnDrag);
        }
    }
    subscribed_.clear();
}

void GameLookInputMobile::OnBeginDrag(Engine::PointerEventData& eventData) {
    input_ = {eventData.delta.x, eventData.delta.y};
    MoveCamera();
    onActionBegin_.Invoke();
}

void GameLookInputMobile::OnDrag(Engine::PointerEventData& eventData) {
    const Engine::Vector3 scale =
        canvasParent ? canvasParent->transform().localScale() : Engine::Vector3(1.0f);
    // With a canvas scale of 0.5, a delta of 10 becomes 5; without a canvas the delta stays as it
    // is.
    input_ = {eventData.delta.x * scale.x, eventData.delta.y * scale.y};
    MoveCamera();
}

void GameLookInputMobile::MoveCamera() const {
    Game::Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
    if (camera != nullptr) {
        camera->MoveCamera(input_);
    }
}

}  // namespace Zundrel::Views::Input
