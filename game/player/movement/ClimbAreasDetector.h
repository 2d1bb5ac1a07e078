#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::Player {

class IClimber;

// Starts the climb when the player's body enters a volume tagged "Climb" and ends it on leaving.
class ClimbAreasDetector final : public Engine::Component {
public:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    IClimber* climber = nullptr;  // found among the parents at start
};

}  // namespace Zundrel::Game::Player
