#pragma once

#include <string_view>

namespace Zundrel::Engine {

// The application's version text, as stores and analytics show it.
inline constexpr std::string_view kApplicationVersion = "1.0";

}  // namespace Zundrel::Engine
