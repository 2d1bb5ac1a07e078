/*
 * Adds the HUD's status components to the caller's registry, each under a string equal to its
 * class name. The two resource item views use the registry's plain registration, the others the
 * container's helper for components that take injections.
 */
#include "ui/hud/StatusViewTypes.h"

#include "engine/di/Container.h"
#include "ui/hud/status/CurrencyView.h"
#include "ui/hud/status/ResourceItemViews.h"
#include "ui/hud/status/ScenarioLocationView.h"
#include "ui/hud/status/StatusViews.h"

namespace Zundrel::Views {

void RegisterStatusViewTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<RadarView>(registry, "RadarView");
    RegisterInjectableComponent<StunPlayer2DEffectView>(registry, "StunPlayer2DEffectView");
    // Scene files must spell the key exactly as here; a changed letter breaks the link to the
    // class.
    RegisterInjectableComponent<ThroughtImagePlayerVisionView>(registry, "ThroughtImagePlayerVisionView");
    RegisterInjectableComponent<CurrencyView>(registry, "CurrencyView");
    registry.RegisterComponent<ResourceItemView>("ResourceItemView");
    registry.RegisterComponent<ResourceItemSliderView>("ResourceItemSliderView");
    RegisterInjectableComponent<ScenarioLocationView>(registry, "ScenarioLocationView");
    RegisterInjectableComponent<CurrentCharacterView>(registry, "CurrentCharacterView");
}

}  // namespace Zundrel::Views
