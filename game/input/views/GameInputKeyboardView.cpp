/*
 * Drives a key-bound control: Update turns a key press into OnActionBegin, and the icon and label
 * can be swapped from outside.
 */
#include "game/input/views/GameInputKeyboardView.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Zundrel::Views::Input {

void ChangeImageSprite(Engine::Image* image, Engine::AssetRef<Engine::Sprite> sprite) {
    if (image != nullptr && image->sprite() != sprite) {
        image->SetSprite(std::move(sprite));
    }
}

void GameInputKeyboardView::Start() {
    View::Start();
    // A label already assigned is kept; the search below this object only fills an empty
    // reference.
    if (!updateText) {
        updateText = gameObject().GetComponentInChildren<Engine::Text>(true);
    }
}

void GameInputKeyboardView::Update() {
    // A press while greyed out is dropped, not stored: enabling the control while the key is still
    // held raises nothing until the next press.
    if (!Engine::Input::Of(world()).GetKeyDown(key) || !canInteract_) {
        return;
    }
    Engine::Log::Info("Clicked button " + std::string(Engine::KeyName(key)));
    onActionBegin_.Invoke();
}

void GameInputKeyboardView::ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) {
    ChangeImageSprite(icon.Get(), std::move(sprite));
}

void GameInputKeyboardView::ChangeText(const std::string& text) {
    if (Engine::Text* label = updateText.Get()) {
        label->text = text;
    }
}

}  // namespace Zundrel::Views::Input
