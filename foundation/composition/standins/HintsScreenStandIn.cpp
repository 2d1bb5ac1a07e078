/*
 * Turns key presses into the hints screen's events while the view is visible. Both radar switches
 * start off in this object and are pushed to the settings and the listeners, but not read back
 * from the settings.
 */
#include "foundation/composition/standins/HintsScreenStandIn.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Zundrel::Composition {

void HintsScreenStandIn::Update() {
    if (!Visible()) {
        return;
    }
    const Engine::Input& input = Engine::Input::Of(world());
    // One chain, so at most one key acts in a frame: with R and Escape pressed together, only the
    // radar changes.
    if (input.GetKeyDown("R")) {
        radar_ = !radar_;
        Engine::Log::Info("StandIn: hints screen: the radar of '" + elementName + "' " +
                          (radar_ ? "on" : "off"));
        // Without settings the switch still flips and the event is still raised.
        if (settings != nullptr) {
            settings->SetRadarEnable(radar_);
        }
        onRadar_.Invoke(elementName, radar_);
    } else if (input.GetKeyDown("V")) {
        advancedRadar_ = !advancedRadar_;
        Engine::Log::Info("StandIn: hints screen: the advanced radar of '" + elementName + "' " +
                          (advancedRadar_ ? "on" : "off"));
        if (settings != nullptr) {
            settings->SetAdvancedRadarEnable(advancedRadar_);
        }
        onAdvancedRadar_.Invoke(elementName, advancedRadar_);
    } else if (input.GetKeyDown("X")) {
        CloseAndCheat().Forget();
    } else if (input.GetKeyDown("Escape")) {
        Engine::Log::Info("StandIn: hints screen closes");
        onClose_.Invoke();
        Hide({}).Forget();
    }
}

Engine::Task<> HintsScreenStandIn::CloseAndCheat() {
    Engine::Log::Info("StandIn: hints screen: the cheat of '" + elementName + "'");
    onClose_.Invoke();
    // Awaited, unlike the hide on Escape, so that listeners of the cheat run only after the hide
    // has finished.
    co_await Hide({});
    Engine::Log::Info("StandIn: hints screen closes");
    onCheat_.Invoke(elementName);
}

}  // namespace Zundrel::Composition
