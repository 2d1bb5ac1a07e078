#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Composition {

// The game's accept-or-cancel popup in the canvas root's template for headless runs: the built popup
// takes the pause controller by injection, and the pause controller is made from this very canvas. It
// answers by itself after answerSeconds of unscaled time (accept or not, as set), and traces the question
// and the answer (kind "view", name "Popup").
class ExtraLifePopupStandIn final : public Views::View, public IPopupAcceptCancelPauseView {
public:
    using View::Hide;
    using View::Show;

    float answerSeconds = 1.0f;
    bool accept = false;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("answerSeconds", &ExtraLifePopupStandIn::answerSeconds, Engine::kNotNegative);
        f.Field("accept", &ExtraLifePopupStandIn::accept);
    }

    Engine::Event<bool>& OnAcceptOrCancelEvent() override { return onAcceptOrCancel_; }
    Engine::Task<bool> ShowAndWaitForAcceptOrCancel(Engine::CancellationToken cancellationToken) override;

private:
    Engine::Event<bool> onAcceptOrCancel_;
};

}  // namespace Zundrel::Composition
