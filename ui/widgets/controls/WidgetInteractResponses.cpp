/*
 * Carries out the feedback of an option on Select and Deselect: switching an object, a colour, a
 * sprite or a text key, or sliding a rectangle. Each kind writes straight to its target and does
 * nothing when the target is missing. Only the movement works over time, through the world's
 * tweens.
 */
#include "ui/widgets/controls/WidgetInteractResponses.h"

#include "engine/core/Transform.h"
#include "engine/localization/LocalizedText.h"
#include "ui/widgets/controls/UiTweens.h"

namespace Zundrel::UI::Widgets {

// The handlers call the virtual Select and Deselect, so raising either event reaches the derived
// kind. A kind that overrides Start has to call this one to keep that.
void BasicWidgetInteractResponse::Start() {
    onSelect_.Add(this, &BasicWidgetInteractResponse::SelectHandler);
    onDeselect_.Add(this, &BasicWidgetInteractResponse::DeselectHandler);
}

void BasicWidgetInteractResponse::OnDestroy() {
    onSelect_.Remove(this, &BasicWidgetInteractResponse::SelectHandler);
    onDeselect_.Remove(this, &BasicWidgetInteractResponse::DeselectHandler);
}

// SetActive works on the whole object, not on one component of it.
void ActivateFeedbackWidgetInteractResponse::Select() {
    if (Engine::SceneObject* object = changeActiveStateObject.Get()) {
        object->SetActive(true);
    }
}

void ActivateFeedbackWidgetInteractResponse::Deselect() {
    if (Engine::SceneObject* object = changeActiveStateObject.Get()) {
        object->SetActive(false);
    }
}

// The label's colour before the first call is not kept, so deselecting gives deselectedColor
// rather than the earlier colour.
void ColorFeedbackWidgetInteractResponse::Select() {
    if (Engine::Text* label = text.Get()) {
        label->color = selectedColor;
    }
}

void ColorFeedbackWidgetInteractResponse::Deselect() {
    if (Engine::Text* label = text.Get()) {
        label->color = deselectedColor;
    }
}

void ImageColorFeedbackWidgetInteractResponse::Select() {
    if (Engine::Image* picture = image.Get()) {
        picture->color = selectedColor;
    }
}

void ImageColorFeedbackWidgetInteractResponse::Deselect() {
    if (Engine::Image* picture = image.Get()) {
        picture->color = deselectedColor;
    }
}

void SpriteChangeFeedbackWidgetInteractResponse::Select() {
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(selectedSprite);
    }
}

void SpriteChangeFeedbackWidgetInteractResponse::Deselect() {
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(deselectedSprite);
    }
}

void UpdateImageFeedbackWidgetInteractResponse::Select() {
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(selectedSprite);
    }
}

// Plays the part of deselectedSprite in the sprite change above, from a field of another name.
void UpdateImageFeedbackWidgetInteractResponse::Deselect() {
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(unselectedSprite);
    }
}

// A label without a LocalizedText is left as it is. There is no Deselect here, so the key stays
// after the option loses the selection.
void UpdateTextFeedbackWidgetInteractResponse::Select() {
    Engine::Text* label = text.Get();
    if (label == nullptr) {
        return;
    }
    if (auto* localized = label->GetComponent<Engine::LocalizedText>()) {
        localized->SetKey(key);
    }
}

void MovementFeedbackWidgetInteractResponse::Select() {
    MoveTo(selectedPosition);
}

void MovementFeedbackWidgetInteractResponse::Deselect() {
    MoveTo(deselectedPosition);
}

// Only x and y are used, since anchored positions are flat. Without a tween manager the rectangle
// stays where it is; there is no jump to the target instead.
void MovementFeedbackWidgetInteractResponse::MoveTo(const Engine::Vector3& target) {
    Engine::RectTransform* rect = moveTransform.Get();
    Engine::TweenManager* tweens = TweensOf(world());
    if (rect == nullptr || tweens == nullptr) {
        return;
    }
    // Passing true finishes running tweens first. If a deselect comes halfway through the slide to
    // the selected position, the rectangle jumps there and then slides back from it. The call
    // reaches the earlier slide because TweenAnchoredPosition ties it to the rectangle's object.
    tweens->KillAll(rect->transform(), true);
    Engine::Tween move = TweenAnchoredPosition(*tweens, *rect, {target.x, target.y}, movementDuration);
    // Checked only as the slide starts; a later pause or resume does not change the mode of a
    // slide already running.
    if (pauseController != nullptr && pauseController->IsPaused()) {
        move.SetUpdate(true);
    }
}

}  // namespace Zundrel::UI::Widgets
