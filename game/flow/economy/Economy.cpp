/*
 * Gathers the currencies below one object at Awake and answers lookups and affordability checks by
 * save name. The map serves the lookups, while the calls that go to all currencies walk order_,
 * which keeps child order. Awake must run before Start, because Start initializes what Awake
 * collected.
 */
#include "game/flow/economy/Economy.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Data::Economy {

void Economy::Awake() {
    // Emptied first, so that a repeated Awake leaves no pointers from an earlier collection.
    currencies_.clear();
    order_.clear();
    std::vector<ICurrency*> found;
    gameObject().GetComponentsInChildren(found);
    for (ICurrency* currency : found) {
        // emplace does not replace an existing entry, so the map and order_ both keep the first
        // currency of a name.
        if (!currencies_.emplace(currency->SaveName(), currency).second) {
            Engine::Log::Error("Economy on '" + gameObject().name + "': a second currency is named '" +
                               currency->SaveName() + "'; keeping the first");
            continue;
        }
        order_.push_back(currency);
    }
}

ICurrency* Economy::Find(std::string_view currencyName) const {
    const auto found = currencies_.find(currencyName);
    if (found == currencies_.end()) {
        Engine::Log::Error("Economy on '" + gameObject().name + "': no currency named '" +
                           std::string(currencyName) + "'");
        return nullptr;
    }
    return found->second;
}

bool Economy::HasEnoughCurrency(std::string_view currencyName, int amount) const {
    const ICurrency* currency = Find(currencyName);
    // An unknown name counts as not affordable; an exact match is enough, so 15 held covers a
    // price of 15.
    return currency != nullptr && currency->ProgressAmount() >= amount;
}

void Economy::Initialize() {
    for (ICurrency* currency : order_) {
        currency->Initialize();
    }
}

void Economy::RefreshAllCurrencies() {
    for (ICurrency* currency : order_) {
        currency->Refresh();
    }
}

void Economy::SetAllAutoSave(bool save) {
    for (ICurrency* currency : order_) {
        currency->SetAutoSave(save);
    }
}

void Economy::AnimateAll() {
    for (ICurrency* currency : order_) {
        currency->Animate();
    }
}

void Economy::TestAdd() {
    if (ICurrency* coins = Find("Coins")) {
        coins->Add(25);
    }
}

void Economy::TestSpend() {
    if (ICurrency* coins = Find("Coins")) {
        coins->Spend(15);
    }
}

}  // namespace Zundrel::Data::Economy
