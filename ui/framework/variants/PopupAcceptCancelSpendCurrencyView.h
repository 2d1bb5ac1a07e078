#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/interface/IEconomy.h"
#include "ui/framework/interface/IPopupAcceptCancelSpendCurrencyView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"

namespace Zundrel::Views {

// Asks whether to spend a price, shown with a minus sign and the currency's icon.
class PopupAcceptCancelSpendCurrencyView : public PopupAcceptCancelView,
                                           public virtual IPopupAcceptCancelSpendCurrencyView {
public:
    Engine::Ref<Engine::Text> spendAmount;
    Engine::Ref<Engine::Image> currencyImg;

    // A currency the economy does not know leaves the icon as it is.
    Engine::Task<bool> ShowAndWait(int amount, const std::string& currency,
                                   Engine::CancellationToken ct) override;

    template <class F>
    static void DeclareFields(F& f) {
        PopupAcceptCancelView::DeclareFields(f);
        f.Field("spendAmount", &PopupAcceptCancelSpendCurrencyView::spendAmount);
        f.Field("currencyImg", &PopupAcceptCancelSpendCurrencyView::currencyImg);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PopupAcceptCancelView::DeclareInjections(f);
        f.InjectOptional(&PopupAcceptCancelSpendCurrencyView::economy_);
    }

private:
    Data::Economy::IEconomy* economy_ = nullptr;
};

}  // namespace Zundrel::Views
