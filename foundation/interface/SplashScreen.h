#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Environment {

// The start-up splash the launcher plays and races against its time limit.
class SplashScreen : public Engine::Component {
public:
    // Begins the splash; OnSplashStarted follows when it really shows, OnSplashFinished when it is over.
    virtual void Play() = 0;

    Engine::Event<> OnSplashFinished;  // ended, or failed
    Engine::Event<> OnSplashStarted;   // prepared and showing
};

}  // namespace Zundrel::Game::Environment
