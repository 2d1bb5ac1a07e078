#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/interaction/interface/ICancellableSequence.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IPlayerTransporter.h"
#include "game/player/interface/IInteractableHUD.h"
#include "game/world/interface/IEnvironmentBehaviour.h"
#include "game/world/interface/IFloatSetter.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"

// The partners of the world's reactions, each noting what it is asked into a shared list when it has one.
namespace Zundrel::Game::Environment::Testing {

// With lines left null, Note does nothing, so a fake also works in tests that don't care about the
// call order.
class Noting {
public:
    std::vector<std::string>* lines = nullptr;

protected:
    void Note(const std::string& line) const {
        if (lines != nullptr) {
            lines->push_back(line);
        }
    }
};

class FakePlayerComponent final : public Engine::Component, public Player::Testing::FakePlayer {};

class FakeEnemy final : public Engine::Component, public IA::Enemy::IAI {
public:
    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    // Read from the transform at each call, so moving the object is enough to move the enemy.
    Engine::Vector3 Position() const override { return transform().position(); }
    bool SeePlayer() const override { return false; }
    IA::Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { co_return; }
    Engine::Task<> StartAI(IA::Enemy::IEnemyStatePosition*, Engine::CancellationToken) override { co_return; }
    void StopAI() override {}
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

private:
    Engine::Event<IAI*, Engine::Vector3> seen_;
};

class FakeTransporter final : public Engine::Component, public IPlayerTransporter, public Noting {
public:
    // Changed only by SetTransportingPlayer or by the test itself; BeginTransport and FreePlayer
    // leave it as it was.
    bool carrying = false;

    bool TransportingPlayer() const override { return carrying; }
    void SetTransportingPlayer(bool value) override { carrying = value; }
    Engine::Task<> BeginTransport(Engine::Transform&, Engine::CancellationToken) override { co_return; }
    // Records the name of the object that owns the transform: freeing at an object called "Exit"
    // notes "free at Exit".
    void FreePlayer(Engine::Transform& where) override { Note("free at " + where.Owner().name); }
};

class FakeInteractable final : public Engine::Component, public Interaction::IInteractable {
public:
    bool enabled = true;
    int interactions = 0;  // Interact calls

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool MetConditions() const override { return true; }
    // Begin and interact share one event, so a handler added through either getter runs when the
    // other one is raised.
    Engine::Event<>& OnInteract() override { return event_; }
    Engine::Event<>& OnInteractionBegin() override { return event_; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override {
        ++interactions;
        co_return true;
    }
    // Also yields true but leaves interactions alone, so the counter tells the two ways in apart.
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override { co_return true; }
    void StopInteraction() override {}

private:
    Engine::Event<> event_;
};

// The interaction marker: its own collider is the one the look catches.
class FakeInteractableHud final : public Engine::Component, public Player::IInteractableHUD {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool NeedsInteractable() const override { return false; }
    void SetNeedsInteractable(bool) override {}
    std::shared_ptr<const Engine::Sprite> Icon() const override { return nullptr; }
    Engine::Transform& Transform() const override { return transform(); }
    // Looked up on the same object at each call, so a collider added after this component is still
    // found.
    Engine::Collider* Collider() const override { return GetComponent<Engine::Collider>(); }
    Player::IHUD* Hud() const override { return nullptr; }
    Interaction::ISelectable* Selectable() const override { return nullptr; }
    // Enter and exit share one event too; a test can't tell from it which of the two was meant.
    Engine::Event<IInteractableHUD*>& OnEnterInteractZone() override { return zone_; }
    Engine::Event<IInteractableHUD*>& OnExitInteractZone() override { return zone_; }
    void SetHUD(Player::IHUD*) override {}

private:
    Engine::Event<IInteractableHUD*> zone_;
};

class FakeConsumable final : public Engine::Component, public Interaction::IConsumable, public Noting {
public:
    bool consumed = false;

    bool Consumed() const override { return consumed; }
    void SetConsumed(bool value) override { consumed = value; }
    Engine::Event<>& OnConsume() override { return onConsume_; }
    // The flag is set before the line is noted. The argument only chooses the text: the object is
    // not deleted, onConsume_ is not raised, and a second call notes a second line.
    void Consume(bool deleteObject) override {
        consumed = true;
        Note(deleteObject ? "consume and delete" : "consume");
    }

private:
    Engine::Event<> onConsume_;
};

using Zundrel::Testing::FakeCanvasRoot;

// An environment behaviour with a float, and an interaction sequence, both noting their calls.
class FakeBehaviour final : public Engine::Component,
                            public IEnvironmentBehaviour,
                            public IFloatSetter,
                            public Interaction::ICancellableSequence,
                            public Noting {
public:
    void BeginEnvironmentBehaviour() override { Note("begin"); }
    void StopEnvironmentBehaviour() override { Note("stop"); }
    // The cast cuts off the fraction, so 2.9 is noted as "float 2"; whole values keep the expected
    // lines unambiguous.
    void SetFloatValue(float value) override { Note("float " + std::to_string(static_cast<int>(value))); }
    void CancelSequence() override { Note("cancel"); }
};

}  // namespace Zundrel::Game::Environment::Testing
