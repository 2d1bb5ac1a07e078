#pragma once

#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::IA::Enemy {

// A sight whose view angle can be widened or narrowed for a while.
class ISeeAbility {
public:
    virtual ~ISeeAbility() = default;
    virtual void ModifySeeAngle(float modifier) = 0;
};

// An enemy's sight: whether it sees its target now, and the events of seeing and losing it. The events are
// raised on every check (each frame, or each cycle), not only on changes: listeners find the edges.
class IEnemySeeTarget : public virtual IAbility, public virtual ISeeAbility {
public:
    virtual bool SeeTarget() const = 0;
    // The target looked at, or null.
    virtual ITarget* CurrentTarget() const = 0;
    // The enemy's eyes.
    virtual Engine::Transform* OriginPoint() const = 0;
    virtual float MaxDistanceToSee() const = 0;
    virtual void SetMaxDistanceToSee(float value) = 0;
    // Degrees.
    virtual float AngleToSee() const = 0;
    virtual void SetAngleToSee(float value) = 0;
    virtual Engine::Event<>& OnTargetSeen() = 0;
    virtual Engine::Event<>& OnTargetLost() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
