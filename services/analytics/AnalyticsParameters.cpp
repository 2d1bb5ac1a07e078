/*
 * Converts an event's table into the parameter list the analytics outlets take, picking the
 * conversion by each value's type.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <type_traits>

namespace Zundrel::Services {

std::string DifficultyModeName(Data::DifficultyMode mode) {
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
    // Reached by a value that matches none of the cases above; it goes out as its number in text,
    // so a mode cast from 42 gives "42".
    return std::to_string(static_cast<int>(mode));
}

Engine::Sdk::AnalyticsParameters ToSdkParameters(const AnalyticsData& data) {
    Engine::Sdk::AnalyticsParameters parameters;
    parameters.reserve(data.size());
    for (const auto& [name, value] : data) {
        Engine::Sdk::AnalyticsValue converted = std::visit(
            [](const auto& v) -> Engine::Sdk::AnalyticsValue {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Data::DifficultyMode>) {
                    return DifficultyModeName(v);
                } else if constexpr (std::is_same_v<V, int32_t>) {
                    // Widened to 64 bits, while types not named in these branches pass through as
                    // they are, so a new value type must convert to AnalyticsValue.
                    return static_cast<int64_t>(v);
                } else {
                    return v;
                }
            },
            value);
        parameters.push_back({name, std::move(converted)});
    }
    return parameters;
}

}  // namespace Zundrel::Services
