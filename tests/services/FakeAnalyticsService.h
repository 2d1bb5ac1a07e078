#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Services::Testing {

// An analytics service for tests that needs no start-up: each event is noted as its name, followed for a
// custom event by its parameters as compact JSON ("Exit {"Lifes":2}"); a difficulty is written by number.
class RecordingAnalytics : public IAnalyticsService {
public:
    std::vector<std::string> events;
    int initializeCalls = 0;

    void Initialize() override { ++initializeCalls; }
    void CustomEvent(const std::string& eventName, const AnalyticsData& data) override {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& entry : data) {
            const std::string& name = entry.first;
            std::visit(
                [&parameters, &name](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Data::DifficultyMode>) {
                        parameters[name] = static_cast<int>(v);
                    } else {
                        parameters[name] = v;
                    }
                },
                entry.second);
        }
        events.push_back(eventName + " " + parameters.dump());
    }
    void SimpleEvent(const std::string& eventName) override { events.push_back(eventName); }
};

}  // namespace Zundrel::Services::Testing
