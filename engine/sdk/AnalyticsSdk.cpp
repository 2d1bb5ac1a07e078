/*
 * Passes each recorded event through an optional customising callback, then to a local JSON lines
 * file, the listeners and an optional closing callback. Initialize must succeed first, as it
 * stores the config holding those callbacks. Both RecordEvent forms build their own copy of the
 * event, so customising never touches the caller's parameters.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

// The path is built from the settings member because initial has already been moved from, so
// settings must stay declared before file_. Changing settings.fileName later does not move the
// file.
AnalyticsSdk::AnalyticsSdk(const Clock& clock, const std::filesystem::path& dataDirectory,
                           AnalyticsSettings initial)
    : settings(std::move(initial)),
      clock_(clock),
      file_(settings.fileName.empty() ? std::filesystem::path() : dataDirectory / settings.fileName) {}

bool AnalyticsSdk::Initialize(AnalyticsConfig config) {
    if (initialized_) {
        return true;
    }
    if (!settings.initializeSucceeds) {
        Log::Warning("Analytics stand-in: initialisation failed (scripted)");
        return false;
    }
    config_ = std::move(config);
    initialized_ = true;
    Log::Info("Analytics stand-in: initialised for '" + config_.appId + "' version '" + config_.appVersion +
              "'" + (config_.developmentMode ? " in development mode" : ""));
    return true;
}

void AnalyticsSdk::RecordEvent(std::string_view name) {
    AnalyticsEvent event;
    event.name = name;
    Post(event);
}

void AnalyticsSdk::RecordEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsEvent event;
    event.name = name;
    event.parameters = parameters;
    event.hasParameters = true;
    Post(event);
}

void AnalyticsSdk::Post(AnalyticsEvent& event) {
    if (!initialized_) {
        Log::Warning("Analytics stand-in: event '" + event.name + "' before initialisation was dropped");
        return;
    }
    // Customising comes first so that the file, the listeners and postEvent all see the same final
    // event.
    if (config_.customizeEvent) {
        config_.customizeEvent(event);
    }
    ++recorded_;
    if (!file_.path().empty()) {
        Json line = Json::object();
        line["frame"] = clock_.frameCount;
        line["time"] = clock_.realtimeSinceStartup;
        line["event"] = event.name;
        if (event.hasParameters) {
            line["parameters"] = ToJson(event.parameters);
        }
        file_.Append(line);
    }
    OnEventRecorded.Invoke(event);
    if (config_.postEvent) {
        // The table belongs to RecordEvent's local event, so the pointer is valid only during this
        // call.
        config_.postEvent(event.name, event.hasParameters ? &event.parameters : nullptr);
    }
}

}  // namespace Zundrel::Engine::Sdk
