#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zundrel::Engine {
class Component;
}

namespace Zundrel::Game::Interaction {

// The decimal digit a code character stands for; none (logged, naming the display) for any other character.
std::optional<int> CodeDigit(const Engine::Component& display, const char* type, char character);

// "<type> on '<object>'": how the displays name themselves in their log lines.
std::string Where(const Engine::Component& component, const char* type);

}  // namespace Zundrel::Game::Interaction
