#pragma once

#include <filesystem>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine::Sdk {

// The engine's own custom-event analytics: a name, with or without a table, kept as JSON lines in
// the persistent data directory. It needs no start-up.
class EngineAnalytics {
public:
    EngineAnalytics(const Clock& clock, const std::filesystem::path& dataDirectory,
                    std::string_view fileName = "custom_events.jsonl");

    void CustomEvent(std::string_view name);
    void CustomEvent(std::string_view name, const AnalyticsParameters& parameters);

    int sentCount() const { return sent_; }
    const std::filesystem::path& filePath() const { return file_.path(); }
    Event<const AnalyticsEvent&> OnEventSent;

private:
    void Send(const AnalyticsEvent& event);

    const Clock& clock_;
    JsonLinesFile file_;
    int sent_ = 0;
};

}  // namespace Zundrel::Engine::Sdk
