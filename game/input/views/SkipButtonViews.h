#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "game/input/interface/ICutsceneInputView.h"
#include "game/input/interface/IGameInputSkipEventView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Input {

// A view with one skip button: a tap raises OnSkip while the view is shown.
class SkipButtonView : public View {
public:
    Engine::Ref<Engine::Button> buttonSkip;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("buttonSkip", &SkipButtonView::buttonSkip);
    }

    using View::Hide;
    using View::Show;
    // The button listens once the view is shown, and no longer from the start of a hide.
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;
    void OnDestroy() override { StopListening(); }

protected:
    void RaiseSkip() { onSkip_.Invoke(); }
    Engine::Event<> onSkip_;

private:
    void OnTap() { RaiseSkip(); }
    void StopListening();

    Engine::Ref<Engine::Button> listened_;  // the button our tap handler is on
};

// The skip button of a skippable cutscene.
class GameInputCutsceneView final : public SkipButtonView, public virtual ICutsceneInputView {
public:
    void Skip() override { RaiseSkip(); }
    Engine::Event<>& OnSkip() override { return onSkip_; }
};

// The skip button of a scripted event.
class GameInputSkipEventView final : public SkipButtonView, public virtual IGameInputSkipEventView {
public:
    Engine::Event<>& OnSkip() override { return onSkip_; }
    void Skip() override { RaiseSkip(); }
};

}  // namespace Zundrel::Views::Input
