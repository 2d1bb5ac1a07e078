#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Composition {

// Takes the analytics service's place until it is built: events sent after Initialize go to the run's
// trace (kind "analytics"); earlier ones are dropped, as the real service drops them.
class AnalyticsStandIn final : public Engine::Component, public Services::IAnalyticsService {
public:
    std::string prefix;  // put before every event name

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("prefix", &AnalyticsStandIn::prefix);
    }

    void Initialize() override;
    void CustomEvent(const std::string& eventName, const Services::AnalyticsData& data) override;
    void SimpleEvent(const std::string& eventName) override;

    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Zundrel::Composition
