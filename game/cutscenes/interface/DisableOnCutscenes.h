#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::Cutscenes {

// Marks an enemy that gameplay cutscenes hide while they play; no behaviour of its own.
class DisableOnCutscenes final : public Engine::Component {};

}  // namespace Zundrel::Game::Cutscenes
