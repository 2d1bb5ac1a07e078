/*
 * Derives sight from one pointer: SeeTarget is true exactly while target is set, so it always
 * agrees with CurrentTarget. Changing target raises nothing, so a test sets it first and then
 * raises seen or lost.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"

namespace Zundrel::Game::IA::Testing {

// An enemy's sight for tests: it looks at `target` from `eyes`; the test raises its events.
class FakeSight final : public Engine::Component, public Enemy::IEnemySeeTarget {
public:
    ITarget* target = nullptr;
    // Borrowed, and null until the test sets it, which OriginPoint then returns as it is.
    Engine::Transform* eyes = nullptr;
    Engine::Event<> seen, lost;
    void BeginAbility() override {}
    void StopAbility() override {}
    void ModifySeeAngle(float) override {}
    bool SeeTarget() const override { return target != nullptr; }
    ITarget* CurrentTarget() const override { return target; }
    Engine::Transform* OriginPoint() const override { return eyes; }
    // Fixed, like the angle, because the setters discard their values.
    float MaxDistanceToSee() const override { return 15.0f; }
    void SetMaxDistanceToSee(float) override {}
    float AngleToSee() const override { return 60.0f; }
    void SetAngleToSee(float) override {}
    Engine::Event<>& OnTargetSeen() override { return seen; }
    Engine::Event<>& OnTargetLost() override { return lost; }
};

}  // namespace Zundrel::Game::IA::Testing
