/*
 * Writes the price and the currency icon into the popup, then returns the answer of the inherited
 * accept-or-cancel wait.
 */
#include "ui/framework/variants/PopupAcceptCancelSpendCurrencyView.h"

#include <utility>

#include "ui/framework/variants/CurrencyIcons.h"

namespace Zundrel::Views {

Engine::Task<bool> PopupAcceptCancelSpendCurrencyView::ShowAndWait(int amount, const std::string& currency,
                                                                   Engine::CancellationToken ct) {
    if (Engine::Text* text = spendAmount.Get()) {
        // The sign is plain text put before the number, so an amount of 50 reads "-50"; pass the
        // price as a positive number.
        text->text = "-" + std::to_string(amount);
    }
    bool found = false;
    Engine::AssetRef<Engine::Sprite> icon = CurrencyIcon(economy_, currency, found);
    if (Engine::Image* image = currencyImg.Get(); image != nullptr && found) {
        image->SetSprite(std::move(icon));
    }
    co_return co_await PopupAcceptCancelView::ShowAndWaitForAcceptOrCancel(std::move(ct));
}

}  // namespace Zundrel::Views
