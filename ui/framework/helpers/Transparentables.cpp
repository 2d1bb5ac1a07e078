/*
 * Ties a canvas group's alpha to the transparency setting. Awake finds the group and subscribes to
 * the setting's event, OnEnable applies the current value, and OnDestroy drops the subscription.
 */
#include "ui/framework/helpers/Transparentables.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void CanvasGroupTransparentable::Awake() {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        // Without this, the alphas of parent groups would multiply into this one.
        group->ignoreParentGroups = true;
    } else {
        Engine::Log::Error("CanvasGroupTransparentable on '" + gameObject().name +
                           "': the object has no CanvasGroup to make transparent");
    }
    // A missing group does not stop the subscription, since UpdateTransparency checks for it on
    // each call.
    if (settings == nullptr) {
        Engine::Log::Error("CanvasGroupTransparentable on '" + gameObject().name +
                           "': field 'settings' was not injected");
        return;
    }
    subscription_ = settings->OnUpdateTransparency().Add([this] { UpdateTransparency(); });
}

void CanvasGroupTransparentable::OnEnable() {
    UpdateTransparency();
}

void CanvasGroupTransparentable::OnDestroy() {
    // Null settings means Awake never subscribed, so there is nothing to remove.
    if (settings != nullptr) {
        settings->OnUpdateTransparency().Remove(subscription_);
    }
}

void CanvasGroupTransparentable::UpdateTransparency() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr || settings == nullptr) {
        return;
    }
    // A transparency of 0.3 gives an alpha of 0.7.
    group->alpha = 1.0f - settings->Transparency();
}

}  // namespace Zundrel::Views
