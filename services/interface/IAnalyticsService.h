#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/interface/DifficultyMode.h"

namespace Zundrel::Services {

// A parameter value of an analytics event.
using AnalyticsValue = std::variant<bool, int32_t, std::string, Data::DifficultyMode>;
// Named values in the sender's order; may be empty.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

// Named analytics events from every part of the game, with or without parameters.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Starts the outlets; called once by the launcher before the first event.
    virtual void Initialize() = 0;
    virtual void CustomEvent(const std::string& eventName, const AnalyticsData& data) = 0;
    virtual void SimpleEvent(const std::string& eventName) = 0;
};

}  // namespace Zundrel::Services
