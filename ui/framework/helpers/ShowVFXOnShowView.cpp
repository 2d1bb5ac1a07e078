#include "ui/framework/helpers/ShowVFXOnShowView.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void ShowVFXOnShowView::OnEnable() {
    if (listening_) {
        return;
    }
    listening_ = true;
    View* target = view.Get();
    if (target == nullptr) {
        Engine::Log::Error("ShowVFXOnShowView on '" + gameObject().name +
                           "': field 'view' refers to no view");
        return;
    }
    target->OnShow().Add(this, &ShowVFXOnShowView::OnViewShown);
    subscribed_ = target;
}

void ShowVFXOnShowView::OnDestroy() {
    if (View* target = subscribed_.Get()) {
        target->OnShow().Remove(this, &ShowVFXOnShowView::OnViewShown);
    }
}

void ShowVFXOnShowView::OnViewShown() {
    if (Engine::ParticleEffect* effect = vfx.Get()) {
        effect->Play(true);
    }
}

}  // namespace Zundrel::Views
