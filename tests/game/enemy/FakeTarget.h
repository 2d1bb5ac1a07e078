/*
 * Answers questions about the target from fields the test writes. OnCatch and OnHit do no more
 * than raise their counters: alive and visible stay as they were and onBeCatched is not raised, so
 * the test does that itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Game::IA::Testing {

// What enemies see of the player, for tests: its answers are public fields; catches and hits are counted.
class FakeTarget : public Engine::Component, public ITarget {
public:
    bool visible = true;
    bool alive = true;
    int maskLevel = 0;
    int catches = 0;
    int hits = 0;
    // This and the next two pointers are borrowed and returned unchecked, so set those the tested
    // code dereferences.
    Engine::Transform* feet = nullptr;
    Engine::Transform* check = nullptr;
    Engine::Collider* collider = nullptr;
    Engine::Event<> onBeCatched;

    Engine::Event<>& OnBeCatched() override { return onBeCatched; }
    bool IsVisible() const override { return visible; }
    void SetIsVisible(bool value) override { visible = value; }
    bool Alive() const override { return alive; }
    int MaskedToEnemiesWithLevel() const override { return maskLevel; }
    void SetMaskedToEnemiesWithLevel(int value) override { maskLevel = value; }
    bool CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) override {
        // The arguments are ignored: a living target can be caught from any distance, even while
        // visible is false.
        return alive;
    }
    void OnCatch(Engine::Transform&) override { ++catches; }
    void OnHit() override { ++hits; }
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override { return check; }
    Engine::Transform* FeetPosition() const override { return feet; }
    Engine::Collider* Collider() const override { return collider; }
};

}  // namespace Zundrel::Game::IA::Testing
