/*
 * Counts each custom event, writes it as a JSON line and passes it to the listeners. Both
 * CustomEvent forms meet in Send, which needs no earlier call.
 */
#include "engine/sdk/EngineAnalytics.h"

namespace Zundrel::Engine::Sdk {

// An empty file name leaves the path empty, which Send takes as the sign to write no file.
EngineAnalytics::EngineAnalytics(const Clock& clock, const std::filesystem::path& dataDirectory,
                                 std::string_view fileName)
    : clock_(clock), file_(fileName.empty() ? std::filesystem::path() : dataDirectory / fileName) {}

void EngineAnalytics::CustomEvent(std::string_view name) {
    AnalyticsEvent event;
    event.name = name;
    Send(event);
}

void EngineAnalytics::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsEvent event;
    event.name = name;
    event.parameters = parameters;
    event.hasParameters = true;
    Send(event);
}

void EngineAnalytics::Send(const AnalyticsEvent& event) {
    ++sent_;
    if (!file_.path().empty()) {
        Json line = Json::object();
        line["frame"] = clock_.frameCount;
        line["time"] = clock_.realtimeSinceStartup;
        line["event"] = event.name;
        if (event.hasParameters) {
            line["parameters"] = ToJson(event.parameters);
        }
        // The result is not checked: an event whose line cannot be written still counts and still
        // reaches the listeners.
        file_.Append(line);
    }
    OnEventSent.Invoke(event);
}

}  // namespace Zundrel::Engine::Sdk
