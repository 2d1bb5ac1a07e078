#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::UI::Widgets {

// The tweens of the world the component lives in (or the current ones); null when there are none.
inline Engine::TweenManager* TweensOf(const Engine::World& world) {
    Engine::TweenManager* tweens = world.Get<Engine::TweenManager>();
    return tweens != nullptr ? tweens : Engine::TweenManager::Current();
}

// Tweens the rectangle's anchored position to (x, y) with the default easing, tied to the rectangle's
// object as transform tweens are, so KillAll of its transform stops it too.
inline Engine::Tween TweenAnchoredPosition(Engine::TweenManager& tweens, Engine::RectTransform& rect,
                                           Engine::Vector2 target, float duration) {
    const Engine::Ref<Engine::RectTransform> moved = &rect;
    return tweens
        .To(
            [moved] {
                const Engine::RectTransform* r = moved.Get();
                const Engine::Vector2 at = r != nullptr ? r->anchoredPosition() : Engine::Vector2(0.0f);
                return Engine::Vector3(at.x, at.y, 0.0f);
            },
            [moved](const Engine::Vector3& value) {
                if (Engine::RectTransform* r = moved.Get()) {
                    r->SetAnchoredPosition({value.x, value.y});
                }
            },
            Engine::Vector3(target.x, target.y, 0.0f), duration)
        .SetTarget(&rect.gameObject());
}

}  // namespace Zundrel::UI::Widgets
