#pragma once

#include "game/flow/economy/Currency.h"

namespace Zundrel::Composition {

// The demo's soft currency until the game has a currency kind of its own: what it gains and spends is
// logged; the save listener beside it keeps its total in the persistent-data module.
class CurrencyStandIn final : public Data::Economy::Currency {
protected:
    void Added(int amount) override;
    void Spent(int amount) override;
};

}  // namespace Zundrel::Composition
