#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/INoiseListener.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Game::IA::Enemy {

// An enemy's hearing: weighs each noise of the level by distance band and intensity.
class IEnemyListenNoiseAbility : public virtual IAbility, public virtual INoiseListener {
public:
    virtual float MinDistanceToHear() const = 0;
    virtual void SetMinDistanceToHear(float value) = 0;
    virtual float MaxDistanceToHear() const = 0;
    virtual void SetMaxDistanceToHear(float value) = 0;
    // Raised with the noise's position and location when a noise is heard.
    virtual Engine::Event<Engine::Vector3, Scene::Location>& OnHearNoise() = 0;
    // Raised for an alarm, however far.
    virtual Engine::Event<Engine::Vector3, Scene::Location>& OnHearAlarm() = 0;
    // Raises the heard-noise event directly, whatever the distance.
    virtual void ForceListenNoise(Engine::Vector3 position, Scene::Location location) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
