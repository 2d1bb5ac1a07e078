#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"

namespace Zundrel::Engine::Sdk {

// A parameter value as analytics takes it: a flag, a whole number, a number or a text.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// In the order the sender gave them.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// An event on its way out: its name and parameters, which a customise callback may add to.
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    bool hasParameters = false;  // it carries a table (perhaps empty), not a bare name

    // Replaces a parameter of that name, or appends it.
    void SetParameter(std::string_view parameter, AnalyticsValue value);
};

Json ToJson(const AnalyticsValue& value);
Json ToJson(const AnalyticsParameters& parameters);
// The value as text: "true", "12", "0.5", or the text itself.
std::string ToText(const AnalyticsValue& value);

}  // namespace Zundrel::Engine::Sdk
