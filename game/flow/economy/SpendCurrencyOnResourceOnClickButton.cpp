/*
 * Turns a button click into a purchase: it checks the resource, the price and the held amount,
 * then spends and buys. Every check comes before Spend, so a click that fails one of them costs
 * nothing.
 */
#include "game/flow/economy/SpendCurrencyOnResourceOnClickButton.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/flow/interface/IPurchasable.h"

namespace Zundrel::Data::Economy {

void SpendCurrencyOnResourceOnClickButton::Start() {
    Engine::Button* button = GetComponent<Engine::Button>();
    levelUpButton_ = button;
    if (button == nullptr) {
        Engine::Log::Error("SpendCurrencyOnResourceOnClickButton on '" + gameObject().name +
                           "': no button on the object");
        return;
    }
    clickHandle_ = button->onClick.AddListener([this] { SpentCurrency(); });
}

void SpendCurrencyOnResourceOnClickButton::OnDestroy() {
    if (Engine::Button* button = levelUpButton_.Get()) {
        button->onClick.RemoveListener(clickHandle_);
    }
}

void SpendCurrencyOnResourceOnClickButton::SpentCurrency() {
    // Looked up on each click, so no pointer to the resource is kept between clicks.
    IPurchasable* purchasable = GetComponent<IPurchasable>();
    if (purchasable == nullptr) {
        return;
    }
    if (economy == nullptr) {
        Engine::Log::Error("SpendCurrencyOnResourceOnClickButton on '" + gameObject().name +
                           "': no economy was injected");
        return;
    }
    // A purchase that would be refused must not cost anything.
    if (!purchasable->CanPurchase()) {
        return;
    }
    // Read once, so the amount checked and the amount spent are the same.
    const int price = purchasable->CurrentPrice();
    // A negative price would pass the amount check and pay the player: Spend(-5) adds 5.
    if (price < 0) {
        Engine::Log::Error("SpendCurrencyOnResourceOnClickButton on '" + gameObject().name + "': the price " +
                           std::to_string(price) + " is negative; nothing bought");
        return;
    }
    if (!economy->HasEnoughCurrency(currencyID, price)) {
        return;
    }
    const auto currency = economy->Currencies().find(currencyID);
    if (currency == economy->Currencies().end() || currency->second == nullptr) {
        return;
    }
    // Spending comes first, so handlers of OnPurchaseCompleted see the reduced amount: with 20
    // held and a price of 15, they read 5.
    currency->second->Spend(price);
    purchasable->Purchase();
}

}  // namespace Zundrel::Data::Economy
