#pragma once

#include "engine/ui/Button.h"
#include "ui/framework/interface/IPopupAcceptView.h"
#include "ui/framework/popups/PopupBaseView.h"

namespace Zundrel::Views {

// A popup answered by its accept button alone.
class PopupAcceptView : public PopupBaseView, public virtual IPopupAcceptView {
public:
    Engine::Ref<Engine::Button> acceptButton;

    Engine::Event<>& OnAcceptEvent() override { return onAcceptEvent_; }
    // Listens to the button, starts the show, waits for a press, starts the hide. A press during the
    // fade-in counts; the token reaches only the fades.
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        PopupBaseView::DeclareFields(f);
        f.Field("acceptButton", &PopupAcceptView::acceptButton);
    }

private:
    Engine::Event<> onAcceptEvent_;
};

}  // namespace Zundrel::Views
