/*
 * Writes analytics events to the trace, with their parameters turned into JSON. Initialize has to
 * come first: until then both event methods return without recording or queueing anything.
 */
#include "foundation/composition/standins/AnalyticsStandIn.h"

#include <type_traits>

#include "engine/trace/Trace.h"

namespace Zundrel::Composition {

namespace {

const char* ModeName(Data::DifficultyMode mode) {
    switch (mode) {
        case Data::DifficultyMode::Ghost:
            return "Ghost";
        case Data::DifficultyMode::Easy:
            return "Easy";
        case Data::DifficultyMode::Medium:
            return "Medium";
        case Data::DifficultyMode::Hard:
            return "Hard";
    }
    // Reached only by a value outside the four named modes, such as one cast from an integer.
    return "Unknown";
}

nlohmann::ordered_json ToJson(const Services::AnalyticsValue& value) {
    // The lambda spells out its return type because std::visit needs the same one for every
    // alternative.
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Data::DifficultyMode>) {
                return ModeName(v);
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

void AnalyticsStandIn::Initialize() {
    // A repeated call leaves no second "Initialize" in the trace.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    Engine::Trace::Record("analytics", "Initialize");
}

void AnalyticsStandIn::CustomEvent(const std::string& eventName, const Services::AnalyticsData& data) {
    if (!initialized_) {
        return;
    }
    // ordered_json keeps insertion order, so parameters appear in the order data yields them.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [name, value] : data) {
        parameters[name] = ToJson(value);
    }
    Engine::Trace::Record("analytics", prefix + eventName, {{"parameters", parameters}});
}

void AnalyticsStandIn::SimpleEvent(const std::string& eventName) {
    if (!initialized_) {
        return;
    }
    Engine::Trace::Record("analytics", prefix + eventName);
}

}  // namespace Zundrel::Composition
