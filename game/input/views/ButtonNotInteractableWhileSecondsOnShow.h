#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ITimeAdapter.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// Keeps a button unpressable for some seconds of game time after it starts and, once armed, after
// every show of its view; a view that is off when the first wait ends never arms it.
class ButtonNotInteractableWhileSecondsOnShow final : public Engine::Component {
public:
    float seconds = 2.0f;
    Engine::Ref<View> view;
    Engine::Ref<Engine::Button> button;

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("seconds", &ButtonNotInteractableWhileSecondsOnShow::seconds);
        f.Field("view", &ButtonNotInteractableWhileSecondsOnShow::view);
        f.Field("button", &ButtonNotInteractableWhileSecondsOnShow::button);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ButtonNotInteractableWhileSecondsOnShow::timeAdapter);
    }

    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

private:
    Engine::Task<> Lock();
    void OnViewShow() { Lock().Forget(); }

    Engine::Ref<View> listened_;  // the view whose OnShow re-runs the lock
};

}  // namespace Zundrel::Views::Input
