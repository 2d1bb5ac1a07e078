#pragma once

#include <string>

#include "engine/sdk/AnalyticsEvent.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Services {

// "Ghost", "Easy", "Medium", "Hard": how a difficulty goes out in an event.
std::string DifficultyModeName(Data::DifficultyMode mode);

// The sender's table as the outlets take it, in the same order; a difficulty goes out by its name.
Engine::Sdk::AnalyticsParameters ToSdkParameters(const AnalyticsData& data);

}  // namespace Zundrel::Services
