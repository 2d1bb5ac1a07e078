/*
 * Edits an event's parameter list and converts its typed values to JSON or plain text, each
 * conversion choosing its form by the type the variant holds.
 */
#include "engine/sdk/AnalyticsEvent.h"

#include <sstream>

namespace Zundrel::Engine::Sdk {

void AnalyticsEvent::SetParameter(std::string_view parameter, AnalyticsValue value) {
    // Gives an event recorded as a bare name a table, so the parameter is written out with it.
    hasParameters = true;
    for (AnalyticsParameter& p : parameters) {
        if (p.name == parameter) {
            p.value = std::move(value);
            return;
        }
    }
    parameters.push_back(AnalyticsParameter{std::string(parameter), std::move(value)});
}

Json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

Json ToJson(const AnalyticsParameters& parameters) {
    Json out = Json::object();
    for (const AnalyticsParameter& p : parameters) {
        // Assigning by key means a name that occurs twice keeps its last value.
        out[p.name] = ToJson(p.value);
    }
    return out;
}

std::string ToText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            // A stream prints up to six significant digits without padding: 0.5 gives "0.5", where
            // std::to_string would give "0.500000".
            std::ostringstream s;
            s << v;
            return s.str();
        }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Zundrel::Engine::Sdk
