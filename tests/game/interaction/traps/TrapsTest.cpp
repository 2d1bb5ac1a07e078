/*
 * Checks who springs a trap, what follows, and when the trap stops answering. The fixture builds
 * one trap whose reactions each leave a visible mark, such as a sound, a running particle effect,
 * an activated object or a kinematic body, and it records every trappable the trap reports. The
 * tests call the trigger handlers directly with chosen colliders, so no physics step is involved.
 * Being broken is the state that ties them together: once a trap has broken, it ignores enemies
 * and the player alike.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/interaction/traps/Trap.h"
#include "game/interaction/traps/TrapReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"

namespace Zundrel::Game::Interaction::Weapons {
namespace {

using IA::Enemy::IKillable;
using IA::Enemy::HitEnemy::ITrappable;
using Testing::Lines;

// An enemy's body as a trap sees it: a trappable that notes where it fell, alive or not.
class FakeEnemy final : public Engine::Component, public ITrappable, public IKillable {
public:
    bool alive = true;
    std::vector<Engine::Vector3> falls;

    Engine::Event<float>& OnBeTrapped() override { return trapped_; }
    // Notes the position and finishes at once, so the falls can be read as soon as the trigger
    // handler returns.
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override {
        falls.push_back(trapPosition);
        co_return;
    }
    bool IsAlive() const override { return alive; }
    void SetIsAlive(bool value) override { alive = value; }
    bool CanBeKilled() const override { return true; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return killed_; }
    Engine::Event<>& OnResurrect() override { return resurrect_; }
    void Init(Engine::CancellationToken) override {}
    Engine::Event<float>& OnBeTemporarilyKilled() override { return temporarilyKilled_; }
    // Both ragdoll events are the same object; no test here raises or listens to either.
    Engine::Event<>& OnActiveRagdoll() override { return ragdoll_; }
    Engine::Event<>& OnRestoreRagdoll() override { return ragdoll_; }
    Engine::Task<> Die(bool, float) override { return Engine::CompletedTask(); }
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool) override { return Engine::CompletedTask(); }

private:
    Engine::Event<float> trapped_;
    Engine::Event<> killed_;
    Engine::Event<> resurrect_;
    Engine::Event<float> temporarilyKilled_;
    Engine::Event<> ragdoll_;
};

// Makes the fake player a component, so it can be found from a collider on an object below it.
class PlayerComponent final : public Engine::Component, public Player::Testing::FakePlayer {};

// A trap with every springing reaction, graphics to hide and a spot the enemy falls to.
class TrapsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    TrapsTest() {
        Engine::SceneObject& object = Object("Trap");
        // The trap's own collider, which the hiding test expects to be switched off once the trap
        // has sprung.
        object.AddComponent<Engine::BoxCollider>().isTrigger = true;
        trap = &object.AddComponent<Trap>();
        trap->timeAdapter = &time;
        graphic = &Object("Jaws", &object);
        trap->graphics.push_back(graphic);
        point = &Object("Pit", &object);
        // Away from the origin, so a fall recorded at this point cannot be mistaken for one at a
        // default position.
        point->transform().SetPosition({1.0f, -1.0f, 2.0f});
        object.AddComponent<TrapOnTrappableEnter>().explosionPoint = point;
        sound = &object.AddComponent<PlaySoundOnTrappableEnter>();
        sound->soundName = "TrapClosed";
        sound->audioProvider = &audio;
        particles = &Object("Sparks").AddComponent<Engine::ParticleEffect>();
        // Stopped here so that a playing effect later proves the reaction started it. The net is
        // switched off below for the same purpose.
        particles->Stop();
        object.AddComponent<PlayParticleSystemOnTrappableEnter>().ps = particles;
        net = &Object("Net");
        net->SetActive(false);
        object.AddComponent<ActiveObjectOnTrappableEnter>().objectToActive = net;
        body = &Object("Cage").AddComponent<Engine::Rigidbody>();
        object.AddComponent<SetKinematicOnTrappableEnter>().rb = body;
        object.AddComponent<ElectrocutableTrap>();
        // Keeps null entries too, which is how the electricity test sees a trap sprung by nobody.
        trap->OnTrappableEnter().Add([this](ITrappable* t) { sprung.push_back(t); });
        trap->OnPlayerEnter().Add([this] { lines.push_back("player in"); });
        trap->OnPlayerExit().Add([this] { lines.push_back("player out"); });
        // Runs the Starts now, because most tests call the trigger handlers without stepping a
        // frame first.
        world.RunStarts();
    }

    // An enemy whose trappable sits on the collider's own object, or on its parent.
    FakeEnemy& Enemy(const char* name, bool onParent = false) {
        // The enemy component goes on this root in both cases; only the collider moves down to a
        // child when onParent is set.
        Engine::SceneObject& root = Object(name);
        Engine::SceneObject& collider = onParent ? Object("Leg", &root) : root;
        // Filed under the enemy's name even when the collider sits on its leg, so
        // ColliderOf("Enemy") works for both shapes.
        colliders[name] = &collider.AddComponent<Engine::BoxCollider>();
        return root.AddComponent<FakeEnemy>();
    }
    Engine::Collider& ColliderOf(const char* name) { return *colliders.at(name); }

    Utils::Testing::FakeTimeAdapter time;
    Trap* trap = nullptr;
    Engine::SceneObject* graphic = nullptr;
    Engine::SceneObject* point = nullptr;
    PlaySoundOnTrappableEnter* sound = nullptr;
    Engine::ParticleEffect* particles = nullptr;
    Engine::SceneObject* net = nullptr;
    Engine::Rigidbody* body = nullptr;
    std::vector<ITrappable*> sprung;
    std::map<std::string, Engine::Collider*> colliders;
};

// The order of the three entries matters. The dead enemy comes first and must leave the trap
// unbroken, the first live one springs and breaks it, and the second then finds a broken trap and
// does not fall.
TEST_F(TrapsTest, ADefaultTrapSpringsOnTheFirstLiveTrappableOnlyAndThenStaysBroken) {
    FakeEnemy& dead = Enemy("Dead");
    dead.alive = false;
    FakeEnemy& first = Enemy("First");
    FakeEnemy& second = Enemy("Second");

    trap->OnTriggerEnter(ColliderOf("Dead"));
    EXPECT_TRUE(sprung.empty()) << "a dead enemy does not spring the trap";
    EXPECT_FALSE(trap->Broken());

    trap->OnTriggerEnter(ColliderOf("First"));
    trap->OnTriggerEnter(ColliderOf("Second"));
    EXPECT_EQ(sprung, (std::vector<ITrappable*>{&first}));
    // The enemy is sent to the world position of the pit, not to that of the trap.
    EXPECT_EQ(first.falls, (std::vector<Engine::Vector3>{point->transform().position()}));
    EXPECT_TRUE(second.falls.empty());
    EXPECT_TRUE(dead.falls.empty());
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"TrapClosed"}));
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(net->activeSelf());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(trap->Broken());
    EXPECT_TRUE(graphic->activeSelf()) << "hiding is off by default";
}

// For enemies the trap looks only at the collider's own object. The player is different: the test
// further down puts the controller on a child of the player and still expects it to count.
TEST_F(TrapsTest, ATrappableOnAParentOfTheColliderDoesNotSpringTheTrap) {
    FakeEnemy& enemy = Enemy("Enemy", true);
    trap->OnTriggerEnter(ColliderOf("Enemy"));
    EXPECT_TRUE(sprung.empty());
    EXPECT_TRUE(enemy.falls.empty());
}

TEST_F(TrapsTest, ATrapThatDoesNotBreakSpringsForEveryTrappableAndHidesItsGraphics) {
    trap->brokeTrapWhenTrap = false;
    trap->hideObjectWhenTrap = true;
    FakeEnemy& first = Enemy("First");
    FakeEnemy& second = Enemy("Second");
    trap->OnTriggerEnter(ColliderOf("First"));
    EXPECT_FALSE(graphic->activeSelf());
    EXPECT_FALSE(trap->GetComponent<Engine::Collider>()->enabled());
    // The trap's collider is off by now, but the handler is called directly, so this shows that
    // hiding alone does not stop an unbroken trap from springing.
    trap->OnTriggerEnter(ColliderOf("Second"));
    EXPECT_EQ(sprung.size(), 2u);
    EXPECT_EQ(first.falls.size(), 1u);
    EXPECT_EQ(second.falls.size(), 1u);
    EXPECT_FALSE(trap->Broken());
}

// Electricity raises the same event with a null trappable, so each springing reaction has to cope
// with null: sound and particles still run, and nobody is dropped. The trap breaks as usual, which
// is why the later enemy does not fall.
TEST_F(TrapsTest, ElectricityReachingTheTrapSpringsItWithNobodyToDrop) {
    auto* electrocutable = trap->GetComponent<Environment::IElectrocutable>();
    int electrocuted = 0;
    electrocutable->OnElectrocuted().Add([&] { ++electrocuted; });
    EXPECT_TRUE(electrocutable->Electrocute(3.0f).IsCompletedSuccessfully());

    EXPECT_TRUE(electrocutable->Electrocuted());
    EXPECT_EQ(electrocuted, 1);
    // Exactly one entry, and that entry null: the trap sprang once, without a victim.
    EXPECT_EQ(sprung, (std::vector<ITrappable*>{nullptr}));
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"TrapClosed"}));
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(trap->Broken());
    FakeEnemy& later = Enemy("Later");
    trap->OnTriggerEnter(ColliderOf("Later"));
    EXPECT_TRUE(later.falls.empty());
}

TEST_F(TrapsTest, OnlyTheCharacterControllerOfThePlayerCountsAsThePlayerUntilTheTrapBreaks) {
    Engine::SceneObject& player = Object("Player");
    player.AddComponent<PlayerComponent>();
    Engine::SceneObject& capsule = Object("Capsule", &player);
    auto& controller = capsule.AddComponent<Engine::CharacterController>();
    auto& hand = Object("Hand", &player).AddComponent<Engine::BoxCollider>();

    // The hand belongs to the player as well, but it is a box collider and not a character
    // controller, so it adds no line.
    trap->OnTriggerEnter(hand);
    trap->OnTriggerEnter(controller);
    trap->OnTriggerExit(controller);
    EXPECT_EQ(lines, (Lines{"player in", "player out"}));

    // Breaks the trap without an enemy; the same controller that was reported a moment ago must
    // now go unnoticed, both entering and leaving.
    trap->ForceTrap();
    trap->OnTriggerEnter(controller);
    trap->OnTriggerExit(controller);
    EXPECT_EQ(lines, (Lines{"player in", "player out"})) << "a broken trap ignores the player";
}

// The placed trap is itself the trappable here, caught by the fixture's trap.
TEST_F(TrapsTest, APlacedTrapThatFallsIntoAnotherVanishesAMomentLater) {
    Engine::SceneObject& placed = Object("PlacedTrap");
    placed.AddComponent<Engine::BoxCollider>();
    auto& trappable = placed.AddComponent<TrappableTrap>();
    trappable.timeAdapter = &time;
    trap->OnTriggerEnter(*placed.GetComponent<Engine::Collider>());
    // The delay is checked from both sides: still there after one frame, gone after three.
    Frames(1);
    EXPECT_TRUE(placed.activeSelf());
    Frames(2);
    EXPECT_FALSE(placed.activeSelf()) << "gone 200 ms after the fall";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Weapons
