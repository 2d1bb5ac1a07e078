#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IPopupUIView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"
#include "ui/framework/popups/PopupAcceptView.h"

namespace Zundrel::Views {

// Refreshes a popup's content every time the popup is shown.
class PopupPresenter : public Engine::Component {
public:
    // The popup it refreshes; none in the base.
    virtual IPopupUIView* View() const { return nullptr; }
    // Subscribes UpdatePopup to the popup's show.
    void Awake() override;
    // Unsubscribes it, while the popup is still there.
    void OnDestroy() override;
    virtual void UpdatePopup() = 0;

private:
    Engine::Ref<Engine::Component> subscribed_;  // the popup listened to
    Engine::EventHandle listener_;
};

class PopupAcceptPresenter : public PopupPresenter {
public:
    Engine::Ref<PopupAcceptView> view;

    IPopupUIView* View() const override { return view.Get(); }
    void UpdatePopup() override {}

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("view", &PopupAcceptPresenter::view);
    }
};

class PopupAcceptCancelPresenter : public PopupPresenter {
public:
    Engine::Ref<PopupAcceptCancelView> view;

    IPopupUIView* View() const override { return view.Get(); }
    void UpdatePopup() override {}

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("view", &PopupAcceptCancelPresenter::view);
    }
};

}  // namespace Zundrel::Views
