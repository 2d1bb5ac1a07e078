#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine::Sdk {

// What the game gives the analytics SDK when it starts it.
struct AnalyticsConfig {
    std::string appKey;
    std::string developmentUrl;
    std::string liveUrl;
    std::string appId;
    std::string appVersion;
    bool developmentMode = false;
    bool testMode = false;
    // Called with every event about to be posted, so common parameters can be added.
    std::function<void(AnalyticsEvent&)> customizeEvent;
    // Called after an event was posted, with its name and its table (null when it had none).
    std::function<void(std::string_view, const AnalyticsParameters*)> postEvent;
};

// Stand-in for an analytics event SDK: events are appended as JSON lines to a file in the
// persistent data directory instead of being sent anywhere.
class AnalyticsSdk {
public:
    AnalyticsSdk(const Clock& clock, const std::filesystem::path& dataDirectory,
                 AnalyticsSettings initial = {});

    AnalyticsSettings settings;

    // False (logged) when the settings script a failure; a second call after a success does nothing.
    bool Initialize(AnalyticsConfig config);
    bool isInitialized() const { return initialized_; }
    const AnalyticsConfig& config() const { return config_; }

    // Before Initialize events are dropped with a warning, as the real SDK loses them.
    void RecordEvent(std::string_view name);
    void RecordEvent(std::string_view name, const AnalyticsParameters& parameters);

    int recordedCount() const { return recorded_; }
    const std::filesystem::path& filePath() const { return file_.path(); }

    // Every event posted, after customising; the runner's trace listens here.
    Event<const AnalyticsEvent&> OnEventRecorded;

private:
    void Post(AnalyticsEvent& event);

    const Clock& clock_;
    AnalyticsConfig config_;
    JsonLinesFile file_;
    bool initialized_ = false;
    int recorded_ = 0;
};

}  // namespace Zundrel::Engine::Sdk
