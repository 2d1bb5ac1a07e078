#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/flow/interface/IEconomy.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// The counter of one soft currency, attached to it while its screen shows: the amount (or "3/5" with a
// maximum, "∞" while infinite), counting up or down when the currency animates.
class CurrencyView : public View {
public:
    Engine::Ref<Engine::Text> currencyAmountText;
    std::string currencyName;  // the key in IEconomy.Currencies
    Engine::Ref<View>
        updateOnShowView;  // the screen whose showing and hiding drive the counter; may be absent

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("currencyAmountText", &CurrencyView::currencyAmountText);
        f.Field("currencyName", &CurrencyView::currencyName);
        f.Field("updateOnShowView", &CurrencyView::updateOnShowView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&CurrencyView::economy_);
        f.Inject(&CurrencyView::ctProvider_);
    }

    // The format of the running number while animating.
    virtual std::string progressText() const { return "{0}"; }
    // Attaches to the currency and shows the counter.
    virtual void UpdateViewOnShow();
    virtual void UpdateCoins();
    // Counts the shown value to the currency's amount over a second.
    virtual void Animate();
    // Detaches from the currency and hides the counter.
    void UpdateViewOnHide();

    int LastValueStored() const { return lastValueStored_; }

    void Awake() override;
    void OnDestroy() override;

private:
    Data::Economy::ICurrency* Currency() const;
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnInfiniteCurrency(bool infinite);
    void OnModifyCoinsAmount(int amount);
    void ShowText(const std::string& text);
    Engine::CancellationToken AppToken() const;

    Data::Economy::IEconomy* economy_ = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;  // injected
    int lastValueStored_ = 0;                                  // the value shown
    int lastGoal_ = 0;                                         // second format argument; never set
    Engine::Tween counting_;
    Engine::EventHandle shownHandle_, hiddenHandle_;
    Engine::InterfaceRef<Data::Economy::ICurrency>
        attached_;  // the currency the handlers are on, while it lives
    Engine::EventHandle refreshHandle_, animateHandle_, infiniteHandle_, addHandle_, spendHandle_;
};

}  // namespace Zundrel::Views
