#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Cutscenes {

// Plays and stops cutscenes by name. Declared for the composition root; its area adds the operations.
class ICutsceneManager {
public:
    virtual ~ICutsceneManager() = default;

    virtual Engine::Event<>& OnCutsceneBegin() = 0;
    virtual Engine::Event<>& OnCutsceneSkip() = 0;
    virtual Engine::Event<>& OnCutsceneEnd() = 0;
};

}  // namespace Zundrel::Game::Cutscenes
