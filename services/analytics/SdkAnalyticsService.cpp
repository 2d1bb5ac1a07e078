/*
 * Sends game events to the analytics outlets and can keep a JSON record of them. In
 * SdkAnalyticsService, Initialize hands the SDK two callbacks, and Send then passes each event to
 * the engine's outlet and to the SDK. The SDK calls back to let listeners add parameters and to
 * report what it posted, and that report feeds the record. AnalyticsService needs no start and no
 * callbacks: it writes its record itself and then calls the engine's outlet.
 */
#include "services/analytics/SdkAnalyticsService.h"

#include "engine/core/AppVersion.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/trace/Trace.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Zundrel::Services {

// Looked up in the world at each use instead of being cached; the result can be null, so callers
// test it.
Engine::Sdk::AnalyticsSdk* SdkAnalyticsService::Sdk() const {
    return world().Get<Engine::Sdk::AnalyticsSdk>();
}

Engine::Sdk::EngineAnalytics* SdkAnalyticsService::EngineOutlet() const {
    return world().Get<Engine::Sdk::EngineAnalytics>();
}

void SdkAnalyticsService::Initialize() {
    if (initialized_) {
        return;
    }
    Engine::Log::Info("Initialize OMBRIX Analytics!");
    Engine::Trace::Record("analytics", "Initialize");
    if (Engine::Sdk::AnalyticsSdk* sdk = Sdk(); sdk != nullptr) {
        const SdkCredentials credentials = Engine::Sdk::LoadAnalyticsCredentials();
        Engine::Sdk::AnalyticsConfig config;
        config.appKey = credentials.appKey;
        config.developmentUrl = credentials.devURL;
        config.liveUrl = credentials.liveURL;
        config.appId = kApplicationId;
        config.appVersion = std::string(Engine::kApplicationVersion);
        config.developmentMode = developMode;
        config.testMode = false;
        // The SDK outlives scenes; a destroyed service is not called back.
        const Engine::Ref<SdkAnalyticsService> self(this);
        // The event is passed on by reference, so what a listener sets lands in the object the SDK
        // handed over.
        config.customizeEvent = [self](Engine::Sdk::AnalyticsEvent& event) {
            if (SdkAnalyticsService* service = self.Get(); service != nullptr) {
                service->onCustomizeEvents_.Invoke(event);
            }
        };
        config.postEvent = [self](std::string_view name, const Engine::Sdk::AnalyticsParameters* data) {
            SdkAnalyticsService* service = self.Get();
            if (service == nullptr) {
                return;
            }
            // The trace shows each event as the SDK posted it, common parameters included.
            if (Engine::Trace::IsEnabled()) {
                if (data != nullptr) {
                    Engine::Trace::Record("analytics", name, {{"parameters", Engine::Sdk::ToJson(*data)}});
                } else {
                    Engine::Trace::Record("analytics", name);
                }
            }
            // The record is filled from this callback, not from Send, so it shows what the SDK
            // reports, and without an SDK it stays empty even when eventsToJson is set. The flag
            // is read at each post, so changing it takes effect from the next one.
            if (service->eventsToJson) {
                service->Keep(name, data);
            }
        };
        // Both callbacks must be in place by now, because the configuration is moved away here.
        sdk->Initialize(std::move(config));
    } else {
        Engine::Log::Warning(
            "SdkAnalyticsService: no analytics SDK; events go to the engine's analytics only");
    }
    // Set on the path without an SDK too; otherwise Send would drop every event and the engine's
    // outlet would get nothing.
    initialized_ = true;
}

void SdkAnalyticsService::CustomEvent(const std::string& eventName, const AnalyticsData& data) {
    Send(eventName, &data);
}

void SdkAnalyticsService::SimpleEvent(const std::string& eventName) {
    Send(eventName, nullptr);
}

// Shared path of CustomEvent and SimpleEvent. A null table selects the outlet calls without
// parameters, while an empty table still goes through the calls that take them.
void SdkAnalyticsService::Send(const std::string& eventName, const AnalyticsData* data) {
    if (!initialized_) {
        return;
    }
    // The names are joined with no separator: prefix "game_" and event "start" give "game_start".
    const std::string fullName = prefix + eventName;
    if (data != nullptr) {
        const Engine::Sdk::AnalyticsParameters parameters = ToSdkParameters(*data);
        if (Engine::Sdk::EngineAnalytics* outlet = EngineOutlet(); outlet != nullptr) {
            // This outlet gets the sender's own parameters; additions made by OnCustomizeEvents
            // listeners are not in this list.
            outlet->CustomEvent(fullName, parameters);
        }
        if (Engine::Sdk::AnalyticsSdk* sdk = Sdk(); sdk != nullptr) {
            sdk->RecordEvent(fullName, parameters);
        }
    } else {
        if (Engine::Sdk::EngineAnalytics* outlet = EngineOutlet(); outlet != nullptr) {
            outlet->CustomEvent(fullName);
        }
        if (Engine::Sdk::AnalyticsSdk* sdk = Sdk(); sdk != nullptr) {
            sdk->RecordEvent(fullName);
        }
    }
}

void SdkAnalyticsService::Keep(std::string_view name, const Engine::Sdk::AnalyticsParameters* data) {
    // The record is created on the first kept event, which is why jsonAnalytycs() can return null
    // before then.
    if (jsonAnalytycs_ == nullptr) {
        jsonAnalytycs_ = std::make_unique<JsonAnalytics>();
    }
    jsonAnalytycs_->AddEvent(name, data);
}

// Being const, this does not create the record: when nothing has been kept, a temporary empty one
// is written out instead.
void SdkAnalyticsService::DebugJSON() const {
    if (eventsToJson) {
        Engine::Log::Info(
            "Analytics=" +
            (jsonAnalytycs_ != nullptr ? jsonAnalytycs_->ToJson() : JsonAnalytics().ToJson()).dump());
    }
}

void AnalyticsService::CustomEvent(const std::string& eventName, const AnalyticsData& data) {
    const std::string fullName = prefix + eventName;
    const Engine::Sdk::AnalyticsParameters parameters = ToSdkParameters(data);
    if (eventsToJson) {
        if (jsonAnalytycs_ == nullptr) {
            jsonAnalytycs_ = std::make_unique<JsonAnalytics>();
        }
        // Recorded before the outlet is looked up, so the event is kept even when there is no
        // outlet. The record holds the prefixed name and the converted values.
        jsonAnalytycs_->AddEvent(fullName, &parameters);
    }
    if (Engine::Sdk::EngineAnalytics* outlet = world().Get<Engine::Sdk::EngineAnalytics>();
        outlet != nullptr) {
        outlet->CustomEvent(fullName, parameters);
    }
}

void AnalyticsService::SimpleEvent(const std::string& eventName) {
    const std::string fullName = prefix + eventName;
    if (eventsToJson) {
        if (jsonAnalytycs_ == nullptr) {
            jsonAnalytycs_ = std::make_unique<JsonAnalytics>();
        }
        // The null table marks the event as having no parameters, so its JSON entry carries only
        // the name.
        jsonAnalytycs_->AddEvent(fullName, nullptr);
    }
    if (Engine::Sdk::EngineAnalytics* outlet = world().Get<Engine::Sdk::EngineAnalytics>();
        outlet != nullptr) {
        outlet->CustomEvent(fullName);
    }
}

void AnalyticsService::DebugJSON() const {
    if (eventsToJson) {
        Engine::Log::Info(
            "Analytics=" +
            (jsonAnalytycs_ != nullptr ? jsonAnalytycs_->ToJson() : JsonAnalytics().ToJson()).dump());
    }
}

}  // namespace Zundrel::Services
