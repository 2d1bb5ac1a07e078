/*
 * Fills the title and message of an accept-or-cancel popup with translated texts, then leaves the
 * showing and waiting to ShowAndWaitForAcceptOrCancel.
 */
#include "ui/framework/popups/PopupAcceptCancelMessageView.h"

#include <utility>

#include "ui/framework/popups/PopupTexts.h"

namespace Vorn::UI::Views {

Zundrel::Engine::Task<bool> PopupAcceptCancelMessageView::ShowMessageAndWaitForAcceptOrCancel(
    const std::string& popUpTitle, const std::string& message,
    Zundrel::Engine::CancellationToken cancellationToken) {
    using Zundrel::Views::PopupTexts;
    PopupTexts::Set(titleText.Get(), PopupTexts::Translate(localizationService_, popUpTitle));
    PopupTexts::Set(messageText.Get(), PopupTexts::Translate(localizationService_, message));
    // The task is passed on without a coroutine here, so both key references are finished with
    // before this returns.
    return ShowAndWaitForAcceptOrCancel(std::move(cancellationToken));
}

}  // namespace Vorn::UI::Views
