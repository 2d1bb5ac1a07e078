#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Canvas.h"
#include "foundation/interface/ISettings.h"
#include "ui/framework/interface/ITransparentable.h"

namespace Zundrel::Views {

// Keeps the canvas group of its object at the user's transparency by itself, whatever the groups above
// it say; the view on the object then fades to that same alpha.
class CanvasGroupTransparentable final : public Engine::Component, public ITransparentable {
public:
    // Whatever the editor set is replaced by the object's own group when the component is created.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("canvasGroup", &CanvasGroupTransparentable::canvasGroup);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CanvasGroupTransparentable::settings);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Alpha = 1 - the transparency setting.
    void UpdateTransparency() override;

    Data::ISettings* settings = nullptr;           // injected
    Engine::Ref<Engine::CanvasGroup> canvasGroup;  // the group of its own object, taken when created

private:
    Engine::EventHandle subscription_;
};

// Only marks its object: the view there fades in to 1 - the transparency, read at each fade-in.
class CanvasGroupRecordTransparentable final : public Engine::Component, public ITransparentable {
public:
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("canvasGroup", &CanvasGroupRecordTransparentable::canvasGroup);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CanvasGroupRecordTransparentable::settings);
    }

    void UpdateTransparency() override {}

    Data::ISettings* settings = nullptr;  // injected
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Zundrel::Views
