/*
 * Moves a currency's amount and infinite state and raises events through which save listeners
 * store them. Add and Spend do not apply the maximum themselves: CurrencySaveListener answers
 * OnSaveAdd and OnSaveSpend by calling SetProgressAmount, which clamps. OnSave comes after those
 * events, so its handlers run once the new values are stored.
 */
#include "game/flow/economy/Currency.h"

#include <algorithm>
#include <limits>

namespace Zundrel::Data::Economy {

int SaturatingAdd(int a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Currency::SetProgressAmount(int value) {
    const int maximum = maxCurrency > 0 ? maxCurrency : std::numeric_limits<int>::max();
    currencyAmount = std::clamp(value, 0, maximum);
}

void Currency::Add(int amount) {
    currencyAmount = SaturatingAdd(currencyAmount, amount);
    // OnAdd is raised before the clamp: with 95 held and stored and a maximum of 100, Add(10) lets
    // its handlers read 105, then OnSaveAdd brings the amount to 100.
    if (autoSave) {
        onAdd_.Invoke(amount);
    }
    onSaveAdd_.Invoke(amount);
    onSave_.Invoke();
    Added(amount);
}

void Currency::Spend(int amount) {
    if (!isInfinite) {
        // Widened before negating, since the negative of the lowest int does not fit in an int.
        currencyAmount = SaturatingAdd(currencyAmount, -static_cast<int64_t>(amount));
        onSaveSpend_.Invoke(amount);
        if (autoSave) {
            onSpend_.Invoke(amount);
        }
        onSave_.Invoke();
    }
    Spent(amount);
}

void Currency::Refresh() {
    Add(0);
    onRefresh_.Invoke();
}

void Currency::SetIsInfinite(bool value) {
    isInfinite = value;
    onSetInfinite_.Invoke(value);
    onSave_.Invoke();
}

void Currency::SetInfiniteTimeStart(int64_t value) {
    infiniteTimeStart = value;
    onSetInfiniteTimeStart_.Invoke(value);
    onSave_.Invoke();
}

void Currency::SetInfiniteTimeToWait(int64_t value) {
    infiniteTimeToWait = value;
    onSetInfiniteTime_.Invoke(value);
    onSave_.Invoke();
}

void Currency::SetInfiniteCurrency(int64_t startTime, int64_t timeToWait) {
    SetIsInfinite(true);
    onSetInfiniteCurrency_.Invoke();
    SetInfiniteTimeStart(startTime);
    SetInfiniteTimeToWait(timeToWait);
}

void Currency::SetInfiniteState(bool state) {
    SetIsInfinite(state);
    if (!state) {
        SetInfiniteTimeStart(0);
        SetInfiniteTimeToWait(0);
    }
}

}  // namespace Zundrel::Data::Economy
