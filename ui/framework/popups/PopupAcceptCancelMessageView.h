/*
 * Adds two text references and one awaitable call to the accept-or-cancel popup; the call takes a
 * title and a message and ends with the bool answer. The text references are declared as fields,
 * while the localisation service arrives by injection. Both declaration hooks run the parent's
 * hook first and then add their own members.
 */
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"
#include "ui/framework/interface/IPopupAcceptCancelMessageView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"

namespace Vorn::UI::Views {

// An accept-or-cancel popup that shows a localised title and message.
class PopupAcceptCancelMessageView : public Zundrel::Views::PopupAcceptCancelView,
                                     public virtual Vorn::Code::Interfaces::IPopupAcceptCancelMessageView {
public:
    Zundrel::Engine::Ref<Zundrel::Engine::Text> titleText;
    Zundrel::Engine::Ref<Zundrel::Engine::Text> messageText;

    Zundrel::Engine::Task<bool> ShowMessageAndWaitForAcceptOrCancel(
        const std::string& popUpTitle, const std::string& message,
        Zundrel::Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        // Without this call the inherited acceptButton and cancelButton would not be declared for
        // this type.
        PopupAcceptCancelView::DeclareFields(f);
        f.Field("titleText", &PopupAcceptCancelMessageView::titleText);
        f.Field("messageText", &PopupAcceptCancelMessageView::messageText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PopupAcceptCancelView::DeclareInjections(f);
        f.Inject(&PopupAcceptCancelMessageView::localizationService_);
    }

private:
    // Held as a plain pointer, so this class never deletes it; it is null until injection fills
    // it.
    Zundrel::Game::Localization::ILocalizationService* localizationService_ = nullptr;
};

}  // namespace Vorn::UI::Views
