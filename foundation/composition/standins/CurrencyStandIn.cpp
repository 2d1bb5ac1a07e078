/*
 * Logs the currency's nonzero gains and its spends, each with the total ProgressAmount() gives at
 * that moment.
 */
#include "foundation/composition/standins/CurrencyStandIn.h"

#include <string>

#include "engine/log/Log.h"

namespace Zundrel::Composition {

// A refresh adds 0: nothing to tell.
void CurrencyStandIn::Added(int amount) {
    if (amount == 0) {
        return;
    }
    Engine::Log::Info("Currency stand-in '" + SaveName() + "': " + std::to_string(amount) + " gained, " +
                      std::to_string(ProgressAmount()) + " held");
}

// Unlike Added, this has no check for 0, so a spend of 0 is logged too.
void CurrencyStandIn::Spent(int amount) {
    Engine::Log::Info("Currency stand-in '" + SaveName() + "': " + std::to_string(amount) + " spent, " +
                      std::to_string(ProgressAmount()) + " held");
}

}  // namespace Zundrel::Composition
