#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/ParticleEffect.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// Plays a particle effect (with its children) each time a view starts showing.
class ShowVFXOnShowView final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> vfx;  // may be empty
    Engine::Ref<View> view;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("vfx", &ShowVFXOnShowView::vfx);
        f.Field("view", &ShowVFXOnShowView::view);
    }

    // Listens from the first enabling on, until destroyed.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnViewShown();

    Engine::Ref<View> subscribed_;  // the view whose OnShow reaches OnViewShown
    bool listening_ = false;
};

}  // namespace Zundrel::Views
