/*
 * Sets the icon of the currency that is short, then returns the answer of the inherited
 * accept-or-cancel wait.
 */
#include "ui/framework/variants/PopupNoResourcesView.h"

#include <utility>

#include "ui/framework/variants/CurrencyIcons.h"

namespace Zundrel::Views {

Engine::Task<bool> PopupNoResourcesView::ShowAndWaitForAcceptOrCancelNoResource(
    const std::string& currencyName, Engine::CancellationToken cancellationToken) {
    bool found = false;
    Engine::AssetRef<Engine::Sprite> icon = CurrencyIcon(economy_, currencyName, found);
    // An unset image only skips the icon; the popup is still shown and can be answered.
    if (Engine::Image* image = resourceIcon.Get(); image != nullptr && found) {
        image->SetSprite(std::move(icon));
    }
    co_return co_await PopupAcceptCancelView::ShowAndWaitForAcceptOrCancel(std::move(cancellationToken));
}

}  // namespace Zundrel::Views
