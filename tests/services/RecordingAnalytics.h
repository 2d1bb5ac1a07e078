#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/interface/DifficultyMode.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Services::Testing {

// Notes every analytics event as one line: "Name" for a simple event, "Name {Key=value, ...}" for a
// custom one, the parameters in the sender's order with their kinds ("b:", "i:", "s:", "mode:").
class RecordingAnalytics final : public IAnalyticsService {
public:
    std::vector<std::string> events;
    int initialized = 0;

    void Initialize() override { ++initialized; }
    void SimpleEvent(const std::string& eventName) override { events.push_back(eventName); }
    void CustomEvent(const std::string& eventName, const AnalyticsData& data) override {
        std::string line = eventName + " {";
        for (size_t i = 0; i < data.size(); ++i) {
            line += (i > 0 ? ", " : "") + data[i].first + "=" + Describe(data[i].second);
        }
        events.push_back(line + "}");
    }

    static std::string Describe(const AnalyticsValue& value) {
        return std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    return v ? "b:true" : "b:false";
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    return "i:" + std::to_string(v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    return "s:" + v;
                } else {
                    return "mode:" + std::to_string(static_cast<int>(v));
                }
            },
            value);
    }
};

}  // namespace Zundrel::Services::Testing
