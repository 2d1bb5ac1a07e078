#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/sdk/AnalyticsEvent.h"

namespace Zundrel::Services {

// One parameter of a kept event, its value in text form.
struct JsonEventItem {
    std::string parameterName;
    std::string value;
};

// A kept event: its name and, when it carried a table, one item per parameter in the table's order.
struct JsonEvent {
    JsonEvent(std::string_view name, const Engine::Sdk::AnalyticsParameters* data);

    std::string eventName;
    std::optional<std::vector<JsonEventItem>> events;  // absent for an event without a table
};

// The in-memory record of every event an analytics service posted, for a developer's look.
class JsonAnalytics {
public:
    void AddEvent(std::string_view name, const Engine::Sdk::AnalyticsParameters* data) {
        AllEvents.emplace_back(name, data);
    }
    // {"AllEvents": [{"eventName", "events": [{"parameterName", "value"}]}]}
    Engine::Json ToJson() const;

    std::vector<JsonEvent> AllEvents;
};

}  // namespace Zundrel::Services
