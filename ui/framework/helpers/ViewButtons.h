#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::UI::Utilities {

// A button that opens a view, under the app-wide token; nothing waits for the view.
class ShowViewOnClickButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Views::View> viewToShow;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("button", &ShowViewOnClickButton::button);
        f.Field("viewToShow", &ShowViewOnClickButton::viewToShow);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowViewOnClickButton::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void OnClick();
};

}  // namespace Zundrel::UI::Utilities

namespace Zundrel::Views {

// A view with a close button: a click hides it under the token of the show that opened it.
class ClosableOnClickButtonView : public View {
public:
    using View::Show;

    Engine::Ref<Engine::Button> closeButton;
    Engine::CancellationToken ct;  // the token of the last show

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("closeButton", &ClosableOnClickButtonView::closeButton);
    }

    // Arms the close button, then shows.
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;
    void OnDestroy() override;

private:
    void OnCloseClick();
};

}  // namespace Zundrel::Views
