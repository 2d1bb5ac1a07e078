/*
 * Turns code characters into digits and builds the object label that starts the displays'
 * warnings, so a bad character costs one log line and one skipped position.
 */
#include "game/puzzles/codes/CodeText.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

std::optional<int> CodeDigit(const Engine::Component& display, const char* type, char character) {
    if (character < '0' || character > '9') {
        Engine::Log::Warning(Where(display, type) + ": the code character '" + std::string(1, character) +
                             "' is no digit; skipped");
        return std::nullopt;
    }
    // Digit characters are contiguous, so subtracting '0' gives the value: '7' - '0' is 7.
    return character - '0';
}

std::string Where(const Engine::Component& component, const char* type) {
    return std::string(type) + " on '" + component.gameObject().name + "'";
}

}  // namespace Zundrel::Game::Interaction
