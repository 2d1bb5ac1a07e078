#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/flow/interface/ICurrency.h"

namespace Zundrel::Data::Economy {

using CurrencyMap = std::map<std::string, ICurrency*, std::less<>>;

// The soft currencies of a scene by save name.
class IEconomy {
public:
    virtual ~IEconomy() = default;

    // Whether the named currency holds at least the amount; false (logged) for a name it does not hold.
    virtual bool HasEnoughCurrency(std::string_view currencyName, int amount) const = 0;
    // Lets every currency load its stored amount.
    virtual void Initialize() = 0;
    virtual void RefreshAllCurrencies() = 0;
    virtual void SetAllAutoSave(bool save) = 0;
    virtual void AnimateAll() = 0;
    virtual const CurrencyMap& Currencies() const = 0;
};

}  // namespace Zundrel::Data::Economy
