/*
 * Makes the economy components creatable from scene files under fixed names and registers two
 * Economy methods as scene-data hooks. Currency and Purchasable are abstract, so they have no
 * entry here; a game's concrete kinds need their own registration.
 */
#include "game/flow/economy/EconomyTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/ui/UiEvent.h"
#include "game/flow/economy/ButtonShowInteractableIfCanPurchaseCurrency.h"
#include "game/flow/economy/CurrencySaveListener.h"
#include "game/flow/economy/Economy.h"
#include "game/flow/economy/EconomyInstaller.h"
#include "game/flow/economy/InfiniteCurrencySaveListener.h"
#include "game/flow/economy/SetPremiumSkin.h"
#include "game/flow/economy/ShowTextCurrencyNeededOnResource.h"
#include "game/flow/economy/SpendCurrencyOnResourceOnClickButton.h"

namespace Zundrel::Data::Economy {

void RegisterGameFlowEconomyTypes(Engine::TypeRegistry& registry) {
    // The string is the name scene files use, so changing it breaks scenes that hold the old one.
    // Types that receive a service, such as SetPremiumSkin with its save service, go through
    // RegisterInjectableComponent; Economy takes none.
    registry.RegisterComponent<Economy>("Economy");
    Engine::RegisterInjectableComponent<CurrencySaveListener>(registry, "CurrencySaveListener");
    Engine::RegisterInjectableComponent<InfiniteCurrencySaveListener>(registry,
                                                                      "InfiniteCurrencySaveListener");
    Engine::RegisterInjectableComponent<SpendCurrencyOnResourceOnClickButton>(
        registry, "SpendCurrencyOnResourceOnClickButton");
    Engine::RegisterInjectableComponent<ButtonShowInteractableIfCanPurchaseCurrency>(
        registry, "ButtonShowInteractableIfCanPurchaseCurrency");
    registry.RegisterComponent<ShowTextCurrencyNeededOnResource>("ShowTextCurrencyNeededOnResource");
    Engine::RegisterInjectableComponent<Game::Items::SetPremiumSkin>(registry, "SetPremiumSkin");
    registry.RegisterComponent<EconomyInstaller>("EconomyInstaller");

    // Scene data refers to these hooks by string, so the names must stay the same even if the
    // methods are renamed.
    Engine::PersistentMethods::Register<Economy>("Economy.TestAdd", &Economy::TestAdd);
    Engine::PersistentMethods::Register<Economy>("Economy.TestSpend", &Economy::TestSpend);
}

}  // namespace Zundrel::Data::Economy
