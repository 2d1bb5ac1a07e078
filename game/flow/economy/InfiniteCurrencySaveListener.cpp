/*
 * Stores a currency's infinite flag and its two times, and puts them back on Refresh. Awake
 * subscribes to the three setter events, Initialized binds the stored values, and Refresh then
 * pushes them through the same setters. The handlers therefore write back the values just read,
 * which leaves the store unchanged.
 */
#include "game/flow/economy/InfiniteCurrencySaveListener.h"

#include "game/flow/economy/Currency.h"

namespace Zundrel::Data::Economy {

void InfiniteCurrencySaveListener::Awake() {
    Currency* currency = GetComponent<Currency>();
    currency_ = currency;
    saver = currency;
    DataSaverListener::Awake();
    if (currency == nullptr) {
        return;
    }
    infiniteHandle_ = currency->OnSetInfinite().Add([this](bool value) {
        // Null until Initialized binds it; a change raised earlier is not stored.
        if (isInfinite_ != nullptr) {
            isInfinite_->SetValue(value);
        }
    });
    timeStartHandle_ = currency->OnSetInfiniteTimeStart().Add([this](int64_t value) {
        if (timeStart_ != nullptr) {
            timeStart_->SetValue(value);
        }
    });
    // OnSetInfiniteTime carries the time to wait, not the start time.
    timeToWaitHandle_ = currency->OnSetInfiniteTime().Add([this](int64_t value) {
        if (timeToWait_ != nullptr) {
            timeToWait_->SetValue(value);
        }
    });
}

void InfiniteCurrencySaveListener::OnDestroy() {
    if (Currency* currency = currency_.Get()) {
        currency->OnSetInfinite().Remove(infiniteHandle_);
        currency->OnSetInfiniteTimeStart().Remove(timeStartHandle_);
        currency->OnSetInfiniteTime().Remove(timeToWaitHandle_);
    }
    DataSaverListener::OnDestroy();
}

void InfiniteCurrencySaveListener::Initialized() {
    isInfinite_ = BindParameter(isInfiniteParameter, false, "isInfiniteParameter");
    timeStart_ = BindParameter(infiniteTimeParameter, int64_t{0}, "infiniteTimeParameter");
    timeToWait_ = BindParameter(infiniteTimeToWaitParameter, int64_t{0}, "infiniteTimeToWaitParameter");
    Refresh();
}

void InfiniteCurrencySaveListener::Refresh() {
    Currency* currency = currency_.Get();
    if (currency == nullptr) {
        return;
    }
    currency->Refresh();
    // Read before writing: each write below stores and saves.
    const bool infinite = isInfinite_ != nullptr && isInfinite_->Content();
    // An unbound time reads as 0 and an unbound flag as false.
    const int64_t start = timeStart_ != nullptr ? timeStart_->Content() : 0;
    const int64_t wait = timeToWait_ != nullptr ? timeToWait_->Content() : 0;
    // The separate setters keep the stored times even when the flag is false;
    // SetInfiniteState(false) would set both to 0.
    currency->SetIsInfinite(infinite);
    currency->SetInfiniteTimeStart(start);
    currency->SetInfiniteTimeToWait(wait);
}

}  // namespace Zundrel::Data::Economy
