/*
 * Waits out the configured delay after a drop, then lets the Collisionable on the same object fire
 * its events; without that component nothing happens.
 */
#include "game/interaction/reactions/grabdrop/EnableCollisionDetectionOnDrop.h"

#include "engine/core/SceneObject.h"
#include "game/interaction/items/triggers/ItemTriggerOwners.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> EnableCollisionDetectionOnDrop::EnableAfterDelay() {
    co_await timeAdapter->Delay(Utils::TimeSpan(detectCollisionsDelay));
    if (auto* collisionable = GetComponent<Collisionable>()) {
        collisionable->fireEventsEnabled = true;
    }
}

}  // namespace Zundrel::Game::Interaction
