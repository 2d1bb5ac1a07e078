#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Data::Economy {

class Currency;

// A resource that can be bought with a currency.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual int CurrentPrice() const = 0;
    virtual bool CanPurchase() const = 0;
    // Buys it when it can be bought; otherwise nothing.
    virtual void Purchase() = 0;
    virtual Engine::Event<>& OnPurchaseCompleted() = 0;
    virtual Engine::Event<>& OnPurchaseFailed() = 0;
    // Buying an amount of a currency is not supported: logged, false.
    virtual bool Purchase(Currency& amountToBuy) = 0;
};

}  // namespace Zundrel::Data::Economy
