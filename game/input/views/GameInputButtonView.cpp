/*
 * Connects a UI button to the input-view interface: a click reaches OnClick, which raises the
 * action event. Start attaches the handler and OnDestroy removes it. The remaining methods change
 * the button's look or state and do nothing when their target is absent.
 */
#include "game/input/views/GameInputButtonView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Zundrel::Views::Input {

void GameInputButtonView::Start() {
    View::Start();
    if (Engine::Button* target = button.Get()) {
        target->onClick.AddListener(this, &GameInputButtonView::OnClick);
        // Kept so that OnDestroy detaches from this button even if the field changes later.
        listened_ = target;
    }
    // A label assigned beforehand wins; the search is only a fallback.
    if (!updateText) {
        updateText = gameObject().GetComponentInChildren<Engine::Text>(true);
    }
}

void GameInputButtonView::OnDestroy() {
    if (Engine::Button* target = listened_.Get()) {
        target->onClick.RemoveListener(this, &GameInputButtonView::OnClick);
    }
}

void GameInputButtonView::ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) {
    Engine::Button* target = button.Get();
    Engine::Image* image = target != nullptr ? target->GetComponent<Engine::Image>() : nullptr;
    // Skips the assignment when the sprite is already shown.
    if (image != nullptr && image->sprite() != sprite) {
        image->SetSprite(std::move(sprite));
    }
}

void GameInputButtonView::ChangeText(const std::string& text) {
    if (Engine::Text* label = updateText.Get()) {
        label->text = text;
    }
}

void GameInputButtonView::CanInteract(bool interactionAvailable) {
    if (Engine::Button* target = button.Get()) {
        target->interactable = interactionAvailable;
    }
}

}  // namespace Zundrel::Views::Input
