#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"
#include "game/flow/interface/IEconomy.h"

namespace Zundrel::Views {

// The icon of the economy's currency of that name; empty when there is no economy or no such currency.
inline Engine::AssetRef<Engine::Sprite> CurrencyIcon(const Data::Economy::IEconomy* economy,
                                                     std::string_view currencyName, bool& found) {
    found = false;
    if (economy == nullptr) {
        return {};
    }
    const auto& currencies = economy->Currencies();
    const auto it = currencies.find(currencyName);
    if (it == currencies.end() || it->second == nullptr) {
        return {};
    }
    found = true;
    return it->second->Icon();
}

}  // namespace Zundrel::Views
