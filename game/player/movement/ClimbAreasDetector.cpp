/*
 * Turns trigger contacts with climb volumes into Climb and EndClimb calls on a climber looked up
 * once at start.
 */
#include "game/player/movement/ClimbAreasDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/player/interface/IClimber.h"

namespace Zundrel::Game::Player {

void ClimbAreasDetector::Start() {
    climber = GetComponentInParent<IClimber>();
}

void ClimbAreasDetector::OnTriggerEnter(Engine::Collider& other) {
    // With no climber among the parents, contacts are ignored without a message.
    if (climber != nullptr && other.CompareTag("Climb")) {
        climber->Climb();
    }
}

void ClimbAreasDetector::OnTriggerExit(Engine::Collider& other) {
    if (climber != nullptr && other.CompareTag("Climb")) {
        climber->EndClimb();
    }
}

}  // namespace Zundrel::Game::Player
