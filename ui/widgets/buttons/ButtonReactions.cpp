/*
 * Makes buttons act on the scene: a press or a release slides a rectangle, and a click switches an
 * object off. Both slides share one helper, which does nothing without a rectangle or a tween
 * manager.
 */
#include "ui/widgets/buttons/ButtonReactions.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/widgets/controls/UiTweens.h"

namespace Zundrel::UI::Widgets {

namespace {

void SlideUnscaled(const Engine::World& world, Engine::RectTransform* rect, const Engine::Vector3& to,
                   float duration) {
    Engine::TweenManager* tweens = TweensOf(world);
    if (rect == nullptr || tweens == nullptr) {
        return;
    }
    // Without this, a release during the press slide would leave two tweens driving the same
    // rectangle.
    tweens->KillAll(rect->transform(), false);
    // The target's z is dropped, as an anchored position has only x and y.
    TweenAnchoredPosition(*tweens, *rect, {to.x, to.y}, duration).SetUpdate(true);
}

}  // namespace

void MoveToOnPressButton::OnPressed() {
    SlideUnscaled(world(), rectTransform.Get(), toLocalPosition, animDuration);
}

void MoveToOnReleaseButton::OnReleased() {
    SlideUnscaled(world(), rectTransform.Get(), toLocalPosition, animDuration);
}

void DisableObjectOnClick::Awake() {
    // Without a button on this object nothing is subscribed and the component stays idle.
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener(this, &DisableObjectOnClick::OnClick);
    }
}

void DisableObjectOnClick::OnDestroy() {
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
        button->onClick.RemoveListener(this, &DisableObjectOnClick::OnClick);
    }
}

void DisableObjectOnClick::OnClick() {
    if (Engine::SceneObject* object = objectToDisable.Get()) {
        object->SetActive(false);
    }
}

}  // namespace Zundrel::UI::Widgets
