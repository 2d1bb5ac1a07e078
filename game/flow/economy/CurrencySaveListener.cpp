/*
 * Mirrors a currency's gains and spendings into a stored total and writes the clamped result back
 * to the currency. Awake subscribes, Initialized binds the total, and from then on each OnSaveAdd
 * or OnSaveSpend passes through Change.
 */
#include "game/flow/economy/CurrencySaveListener.h"

#include "game/flow/economy/Currency.h"

namespace Zundrel::Data::Economy {

void CurrencySaveListener::Awake() {
    Currency* currency = GetComponent<Currency>();
    currency_ = currency;
    saver = currency;
    DataSaverListener::Awake();
    if (currency == nullptr) {
        return;
    }
    // The handlers capture this, so OnDestroy has to remove them while the currency still exists.
    addedHandle_ = currency->OnSaveAdd().Add([this](int amount) { OnAdded(amount); });
    spentHandle_ = currency->OnSaveSpend().Add([this](int amount) { OnSpent(amount); });
}

void CurrencySaveListener::OnDestroy() {
    if (Currency* currency = currency_.Get()) {
        currency->OnSaveAdd().Remove(addedHandle_);
        currency->OnSaveSpend().Remove(spentHandle_);
    }
    DataSaverListener::OnDestroy();
}

void CurrencySaveListener::Initialized() {
    Currency* currency = currency_.Get();
    if (currency == nullptr) {
        return;
    }
    total_ = BindParameter(currencyParameter, currency->StartAmount(), "currencyParameter");
    Refresh();
}

void CurrencySaveListener::Refresh() {
    Currency* currency = currency_.Get();
    if (currency == nullptr) {
        return;
    }
    // Raises OnSaveAdd with 0, which re-enters Change and stores the total unchanged.
    currency->Refresh();
    if (total_ != nullptr) {
        currency->SetProgressAmount(total_->Content());
    }
}

void CurrencySaveListener::OnAdded(int amount) {
    Change(amount);
}

void CurrencySaveListener::OnSpent(int amount) {
    Change(-static_cast<int64_t>(amount));
}

void CurrencySaveListener::Change(int64_t delta) {
    Currency* currency = currency_.Get();
    // Changes raised before Initialized has bound the total are not stored.
    if (total_ == nullptr || currency == nullptr) {
        return;
    }
    // With a total of 10, spending 15 stores -5 and shows 0; adding 8 then stores and shows 3.
    total_->SetValue(SaturatingAdd(total_->Content(), delta));
    currency->SetProgressAmount(total_->Content());
    Save();
}

}  // namespace Zundrel::Data::Economy
