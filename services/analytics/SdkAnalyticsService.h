#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/sdk/AnalyticsCredentials.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "services/analytics/JsonAnalytics.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Engine::Sdk {
class AnalyticsSdk;
class EngineAnalytics;
}  // namespace Zundrel::Engine::Sdk

namespace Zundrel::Services {

// The analytics service: every event goes to the engine's custom-event analytics and then to the
// analytics SDK, whose listeners (the common parameters) may add to it. Events before Initialize are
// dropped. The SDK's key and addresses come from the local credentials setting, never from data.
class SdkAnalyticsService final : public Engine::Component, public IAnalyticsService {
public:
    using SdkCredentials = Engine::Sdk::AnalyticsCredentials;

    bool eventsToJson = false;  // also keep every posted event in jsonAnalytycs
    std::string prefix;         // put before every event name
    bool developMode = false;   // starts the SDK in development mode

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToJson", &SdkAnalyticsService::eventsToJson);
        f.Field("prefix", &SdkAnalyticsService::prefix);
        f.Field("developMode", &SdkAnalyticsService::developMode);
    }

    // Reverse-domain identifier the SDK knows the game by.
    static constexpr const char* kApplicationId = "com.zundrel.vorn";

    // Raised for every event the SDK is about to post, so listeners can add parameters.
    Engine::Event<Engine::Sdk::AnalyticsEvent&>& OnCustomizeEvents() { return onCustomizeEvents_; }

    // Starts the SDK once; a second call does nothing.
    void Initialize() override;
    void CustomEvent(const std::string& eventName, const AnalyticsData& data) override;
    void SimpleEvent(const std::string& eventName) override;
    // Logs "Analytics=" and the kept record, when eventsToJson is set.
    void DebugJSON() const;

    bool initialized() const { return initialized_; }
    // Null until the first event is kept.
    const JsonAnalytics* jsonAnalytycs() const { return jsonAnalytycs_.get(); }

private:
    void Send(const std::string& eventName, const AnalyticsData* data);
    void Keep(std::string_view name, const Engine::Sdk::AnalyticsParameters* data);
    Engine::Sdk::AnalyticsSdk* Sdk() const;
    Engine::Sdk::EngineAnalytics* EngineOutlet() const;

    Engine::Event<Engine::Sdk::AnalyticsEvent&> onCustomizeEvents_;
    std::unique_ptr<JsonAnalytics> jsonAnalytycs_;
    bool initialized_ = false;
};

// A simpler service bound nowhere: the engine's analytics alone, without start-up; events are kept in
// the record when eventsToJson is set.
class AnalyticsService final : public Engine::Component, public IAnalyticsService {
public:
    bool eventsToJson = false;
    std::string prefix;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToJson", &AnalyticsService::eventsToJson);
        f.Field("prefix", &AnalyticsService::prefix);
    }

    void Initialize() override {}
    void CustomEvent(const std::string& eventName, const AnalyticsData& data) override;
    void SimpleEvent(const std::string& eventName) override;
    void DebugJSON() const;

    const JsonAnalytics* jsonAnalytycs() const { return jsonAnalytycs_.get(); }

private:
    std::unique_ptr<JsonAnalytics> jsonAnalytycs_;
};

}  // namespace Zundrel::Services
