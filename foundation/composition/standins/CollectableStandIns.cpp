/*
 * Copies the level's entries into spawn data and has the injected factory lay them all out in one
 * Populate call.
 */
#include "foundation/composition/standins/CollectableStandIns.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/interaction/interface/ICollectable.h"
#include "game/interaction/support/TriggerBodies.h"

namespace Zundrel::Composition {

void PopulateCollectablesStandIn::Start() {
    std::vector<Game::Interaction::Collectables::CollectableSpawnData> spawnData;
    for (const Entry& entry : collectables) {
        // An entry without a parent is still passed on, with a null transform.
        Engine::SceneObject* under = entry.parent.Get();
        spawnData.push_back({entry.collectableName, entry.amount, entry.position,
                             under != nullptr ? &under->transform() : nullptr});
    }
    // Counts what the factory returned, not the entries asked for; without a factory it is 0.
    const size_t laid = collectablesFactory != nullptr ? collectablesFactory->Populate(spawnData).size() : 0;
    Engine::Log::Info("Level script: " + std::to_string(laid) + " collectables laid out");
}

}  // namespace Zundrel::Composition
