/*
 * Copies posted events into text-valued records and writes them out as one JSON object, keeping
 * the order in which they were added.
 */
#include "services/analytics/JsonAnalytics.h"

namespace Zundrel::Services {

JsonEvent::JsonEvent(std::string_view name, const Engine::Sdk::AnalyticsParameters* data) : eventName(name) {
    if (data != nullptr) {
        // Created before the loop so that an empty table leaves an empty list, distinct from the
        // absent one of an event without a table.
        events.emplace();
        events->reserve(data->size());
        for (const Engine::Sdk::AnalyticsParameter& parameter : *data) {
            events->push_back({parameter.name, Engine::Sdk::ToText(parameter.value)});
        }
    }
}

Engine::Json JsonAnalytics::ToJson() const {
    Engine::Json all = Engine::Json::array();
    for (const JsonEvent& event : AllEvents) {
        Engine::Json entry = Engine::Json::object();
        entry["eventName"] = event.eventName;
        // Without a table the entry has no "events" key; an empty table gives an empty array.
        if (event.events.has_value()) {
            Engine::Json items = Engine::Json::array();
            for (const JsonEventItem& item : *event.events) {
                items.push_back({{"parameterName", item.parameterName}, {"value", item.value}});
            }
            entry["events"] = std::move(items);
        }
        all.push_back(std::move(entry));
    }
    return Engine::Json{{"AllEvents", std::move(all)}};
}

}  // namespace Zundrel::Services
