#include "game/enemy/ai/behaviours/EnemyInitialStatePosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IZoneDetector.h"

namespace Zundrel::Game::IA::Enemy {

Engine::Transform* EnemyInitialStatePosition::BeginInTransform() const {
    if (useRandomWaypoint && GetComponent<IAIZoneLimits>() != nullptr) {
        // Drawing a start zone needs the zone graph's triggers and waypoints, which this build lacks.
        Engine::Log::Warning(gameObject().name +
                             ": no random start point without the zone graph; starting at " +
                             (beginInTransform ? beginInTransform->name : std::string("nothing")));
    }
    return beginInTransform ? &beginInTransform->transform() : nullptr;
}

void EnemyInitialStatePosition::SetBeginInTransform(Engine::Transform* value) {
    beginInTransform = value != nullptr ? &value->Owner() : nullptr;
}

}  // namespace Zundrel::Game::IA::Enemy
