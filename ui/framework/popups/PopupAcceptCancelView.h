#pragma once

#include "engine/ui/Button.h"
#include "ui/framework/interface/IPopupAcceptCancelView.h"
#include "ui/framework/popups/PopupBaseView.h"

namespace Zundrel::Views {

// A popup answered by accept (true) or cancel (false); the first press wins.
class PopupAcceptCancelView : public PopupBaseView, public virtual IPopupAcceptCancelView {
public:
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> cancelButton;

    Engine::Event<bool>& OnAcceptOrCancelEvent() override { return onAcceptOrCancelEvent_; }
    // Listens to both buttons, starts the show, waits for a press, starts the hide, raises
    // OnAcceptOrCancelEvent with the answer and ends with it, while the popup still fades out.
    Engine::Task<bool> ShowAndWaitForAcceptOrCancel(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        PopupBaseView::DeclareFields(f);
        f.Field("acceptButton", &PopupAcceptCancelView::acceptButton);
        f.Field("cancelButton", &PopupAcceptCancelView::cancelButton);
    }

private:
    Engine::Event<bool> onAcceptOrCancelEvent_;
};

}  // namespace Zundrel::Views
