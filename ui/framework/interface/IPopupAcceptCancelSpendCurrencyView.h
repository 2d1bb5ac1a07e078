#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IPopupAcceptCancelView.h"

namespace Zundrel::Views {

// Asks whether to spend an amount of a currency; it spends nothing, the caller acts on the answer.
class IPopupAcceptCancelSpendCurrencyView : public virtual IPopupAcceptCancelView {
public:
    virtual Engine::Task<bool> ShowAndWait(int amount, const std::string& currency,
                                           Engine::CancellationToken ct) = 0;
};

}  // namespace Zundrel::Views
