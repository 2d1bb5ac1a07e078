/*
 * Drives the icon's alpha and scale; without a tween manager, both tween methods set the end scale
 * at once and return an empty tween.
 */
#include "game/player/items/HUD.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Zundrel::Game::Player {

void HUD::SetOpacity(float opacityValue) {
    // The view's group takes precedence; the component lookup is a fallback, and with neither the
    // call does nothing.
    if (Engine::CanvasGroup* group = CanvasGroup()) {
        group->alpha = opacityValue;
    } else if (auto* own = GetComponent<Engine::CanvasGroup>()) {
        own->alpha = opacityValue;
    }
}

Engine::Tween HUD::ShowTween(float) {
    gameObject().SetActive(true);
    // A finished hide leaves the scale at 0.2, so without this reset the next show would grow from
    // there.
    transform().SetLocalScale(Engine::Vector3(0.0f));
    Engine::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        transform().SetLocalScale(Engine::Vector3(1.0f));
        return {};
    }
    Engine::Tween tween = tweens->Scale(transform(), Engine::Vector3(1.0f), appearDuration);
    tween.SetEase(appearEase);
    return tween;
}

Engine::Tween HUD::HideTween(float) {
    Engine::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        transform().SetLocalScale(Engine::Vector3(0.2f));
        return {};
    }
    Engine::Tween tween = tweens->Scale(transform(), Engine::Vector3(0.2f), disappearDuration);
    tween.SetEase(disappearEase);
    return tween;
}

}  // namespace Zundrel::Game::Player
