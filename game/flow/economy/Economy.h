#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/interface/IEconomy.h"

namespace Zundrel::Data::Economy {

// The currencies on its object and its active children, by save name.
class Economy final : public Engine::Component, public IEconomy {
public:
    // Collects the currencies in child order; a second one with the same save name is logged and left out.
    void Awake() override;
    // Lets every currency load (Initialize).
    void Start() override { Initialize(); }

    bool HasEnoughCurrency(std::string_view currencyName, int amount) const override;
    void Initialize() override;
    void RefreshAllCurrencies() override;
    void SetAllAutoSave(bool save) override;
    void AnimateAll() override;
    const CurrencyMap& Currencies() const override { return currencies_; }

    // Scene-data hooks for trying the economy out: 25 "Coins" gained, 15 spent.
    void TestAdd();
    void TestSpend();

private:
    ICurrency* Find(std::string_view currencyName) const;

    CurrencyMap currencies_;         // by save name
    std::vector<ICurrency*> order_;  // the same in child order
};

}  // namespace Zundrel::Data::Economy
