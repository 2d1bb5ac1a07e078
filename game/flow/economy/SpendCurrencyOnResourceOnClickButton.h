#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IEconomy.h"

namespace Zundrel::Engine {
class Button;
}

namespace Zundrel::Data::Economy {

// A button that buys the resource on its object with a currency: the price is spent only when the
// resource can be bought and the currency holds it.
class SpendCurrencyOnResourceOnClickButton final : public Engine::Component {
public:
    void Inject(IEconomy* economyService) { economy = economyService; }

    void Start() override;
    void OnDestroy() override;
    void SpentCurrency();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("currencyID", &SpendCurrencyOnResourceOnClickButton::currencyID);
    }

    std::string currencyID;  // editor-set: the currency's save name

private:
    Engine::Ref<Engine::Button> levelUpButton_;  // found at start
    Engine::EventHandle clickHandle_;
    IEconomy* economy = nullptr;  // injected
};

}  // namespace Zundrel::Data::Economy
