/*
 * Checks the enemy's gun from the shot to the drop: direction and cadence of bullets, the bullet
 * count, and the exchange between the gun in hand and the item lying in the level. The fixture
 * wires one weapon and one manager; the weapon spawns bullets through the factory, and the manager
 * moves the count between weapon and item on each drop and take. Its released and taken events end
 * up in lines. The later tests drive the same two objects through checkable events and animation
 * events, so they rely on the state a drop or take leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/interface/IEnemyInteractableDetector.h"
#include "game/enemy/body/weapons/EnemyWeapon.h"
#include "game/enemy/body/weapons/ShotGunManager.h"
#include "game/enemy/body/weapons/WeaponEventComponents.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IRechargable.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/enemy/FakeKillable.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Game::Interaction::Weapons::EnemyWeapon;

// Makes real objects from the template and remembers them in order. The name takes the list's size
// before the new entry goes in, so the first is Bullet0. The list holds plain pointers and owns
// nothing, so an entry is valid only as long as the object lives in the world.
class CountingFactory final : public Utils::IZundrelFactory {
public:
    explicit CountingFactory(Engine::World& world) : world_(world) {}
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        Engine::SceneObject& made = Engine::Instantiate(world_, source);
        made.name = "Bullet" + std::to_string(made_.size());
        made_.push_back(&made);
        return made;
    }
    const std::vector<Engine::SceneObject*>& made() const { return made_; }

private:
    Engine::World& world_;
    std::vector<Engine::SceneObject*> made_;
};

// The level's gun item: takeable, loaded and rechargeable.
class GunItem final : public Engine::Component,
                      public Game::Interaction::Weapons::IShootable,
                      public Game::Interaction::Weapons::IRechargable,
                      public Game::Interaction::IInteractable {
public:
    int bullets = 0;
    bool interactable = false;
    Engine::Event<> shot, fill, interact, begin;
    int Bullets() const override { return bullets; }
    void SetBullets(int value) override { bullets = value; }
    void Shoot() override {}
    Engine::Event<>& OnShoot() override { return shot; }
    void Empty() override { bullets = 0; }
    void Recharge() override {}
    // Replaces the count, while AddAmmo adds to it: starting from 3, Recharge(2) leaves 2 and
    // AddAmmo(2) leaves 5.
    void Recharge(int amount) override { bullets = amount; }
    void Recharge(std::shared_ptr<const Engine::Template>, int) override {}
    void AddAmmo(int amount) override { bullets += amount; }
    Engine::Event<>& CanBeFilled() override { return fill; }
    bool Enabled() const override { return interactable; }
    void SetEnabled(bool value) override { interactable = value; }
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return interact; }
    Engine::Event<>& OnInteractionBegin() override { return begin; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override { return Engine::FromResult(true); }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override {
        return Engine::FromResult(true);
    }
    void StopInteraction() override {}
};

// Exposes whether detection is on. It starts switched on, so the test of the animation events can
// see that leaving the weapon turns it off.
class PickUpDetector final : public Engine::Component, public Abilities::IEnemyInteractableDetector {
public:
    bool on = true;
    Engine::Event<Interaction::IInteractableByEnemy*, Engine::Vector3, bool> detected;
    Engine::Event<Interaction::IInteractableByEnemy*, Engine::Vector3, bool>& OnInteractionDetected()
        override {
        return detected;
    }
    void BeginAbility() override { on = true; }
    void StopAbility() override { on = false; }
};

// Built on the first call and shared by the tests after that. The bullet template names its
// components as text, so the physics types have to be registered before it is read.
Engine::TypeRegistry& Types() {
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterPhysicsTypes(t);
        return t;
    }();
    return types;
}

// A shooter at the origin, turned to face +x, with its gun on a child (muzzle 1.5 m up) and its sight on
// the player's check point; the level's gun item lies hidden and kinematic.
class WeaponsTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    WeaponsTest() {
        physics.Install(loop);
        shooter = &Object("Shooter");
        // Turns the enemy away from +z on purpose: a shot along the world's forward axis can then
        // be told from one along the enemy's own.
        shooter->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        life = &shooter->AddComponent<IA::Testing::FakeKillable>();
        sight = &shooter->AddComponent<IA::Testing::FakeSight>();
        Engine::SceneObject& gunObject = Object("Gun", shooter);
        muzzle = &Object("Muzzle", &gunObject);
        muzzle->transform().SetPosition({0.0f, 1.5f, 0.0f});
        weapon = &gunObject.AddComponent<EnemyWeapon>();
        // No gravity and no drag, so the velocity a bullet gets from its impulse stays unchanged
        // and can be compared after a step.
        weapon->bullet =
            Engine::Template::FromText(R"({"objects": [{"id": 1, "name": "Bullet", "components": [
            {"type": "SphereCollider", "fields": {"radius": 0.05}},
            {"type": "Rigidbody", "fields": {"useGravity": false, "drag": 0}}]}]})",
                                       "Bullet.template.json", Types());
        weapon->shootPoint = muzzle;
        weapon->factory = &factory;
        weapon->timeAdapter = &time;
        weapon->ctProvider = &tokens;
        target = &Object("PlayerBody").AddComponent<IA::Testing::FakeTarget>();
        target->check = &target->transform();
        target->transform().SetPosition({0.0f, 1.5f, 4.0f});

        graphics = &Object("HeldGun", shooter);
        spot = &Object("DropSpot");
        spot->transform().SetPosition({1.0f, 0.2f, 2.0f});
        spot->transform().SetEulerAngles({0.0f, 45.0f, 90.0f});
        item = &Object("GunItem");
        itemBody = &item->AddComponent<Engine::Rigidbody>();
        itemBody->isKinematic = true;
        itemGun = &item->AddComponent<GunItem>();
        item->SetActive(false);
        // The manager gets no reference to the enemy's life, nor the weapon one to its sight. Both
        // lie under the shooter that carries these components, so the hierarchy built above is
        // part of the wiring. The fields are filled before RunStarts, so that they are in place
        // when the components start.
        manager = &Object("ShotGun", shooter).AddComponent<ShotGunManager>();
        manager->weaponGraphics = graphics;
        manager->weapon = weapon;
        manager->positionToPlaceGrabbableWeaponOnRelease = spot;
        manager->grabbableWeapon = item;
        manager->eventToRecharge = "Recharge";
        manager->eventPlayerHasGun = "PlayerHasGun";
        manager->checkableEventsProvider = &flags;
        manager->OnReleaseWeapon().Add([this] { lines.push_back("released"); });
        manager->OnTakeWeapon().Add([this] { lines.push_back("taken"); });
        world.RunStarts();
    }

    bool Achieved(const char* name) { return flags.GetCheckableEvent(name)->Achieved(); }

    Engine::PhysicsWorld physics{world};
    CountingFactory factory{world};
    Utils::Testing::FakeCancellationTokenProvider tokens;
    CheckableEvents::CheckableEventsProvider flags;
    Engine::SceneObject* shooter = nullptr;
    Engine::SceneObject* muzzle = nullptr;
    Engine::SceneObject* graphics = nullptr;
    Engine::SceneObject* spot = nullptr;
    Engine::SceneObject* item = nullptr;
    Engine::Rigidbody* itemBody = nullptr;
    GunItem* itemGun = nullptr;
    IA::Testing::FakeKillable* life = nullptr;
    IA::Testing::FakeSight* sight = nullptr;
    IA::Testing::FakeTarget* target = nullptr;
    EnemyWeapon* weapon = nullptr;
    ShotGunManager* manager = nullptr;
};

TEST_F(WeaponsTest, ABulletLeavesTheMuzzleAtTheSeenTargetOrAlongTheWorldsForwardAxis) {
    struct Case {
        const char* name;
        bool targetInSight;
        Engine::Vector3 direction;
    };
    const std::vector<Case> cases = {
        {"a target in sight", true, glm::normalize(Engine::Vector3{0.0f, 0.0f, 4.0f})},
        {"nothing in sight, the enemy facing +x", false, {0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sight->target = c.targetInSight ? target : nullptr;
        target->transform().SetPosition({0.0f, 1.5f, 4.0f});
        // Bullets from earlier cases stay in the factory's list, so the check is for one more than
        // before and the newest is taken from the back.
        const size_t before = factory.made().size();
        weapon->Shoot();
        ASSERT_EQ(factory.made().size(), before + 1);
        Engine::SceneObject& bullet = *factory.made().back();
        EXPECT_LT(glm::distance(bullet.transform().position(), muzzle->transform().position()), 1e-4f);
        EXPECT_LT(glm::distance(bullet.transform().forward(), c.direction), 1e-4f)
            << "it looks where it flies";
        auto* body = bullet.GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->collisionDetectionMode, Engine::CollisionDetectionMode::ContinuousDynamic);
        // The position was compared before this frame, while the bullet was still at the muzzle.
        // The impulse shows in the velocity once physics has stepped; for a body of mass 1, an
        // impulse of 30 means 30 m/s.
        Frames(1);
        EXPECT_LT(glm::distance(body->velocity(), c.direction * 30.0f), 0.05f) << "an impulse of 30";
        // Lets the cadence run out, as the next case's shot would otherwise be dropped and no
        // bullet made.
        Seconds(1.0);
    }
}

TEST_F(WeaponsTest, OneShotPerCadenceAndTheBulletsCountDownEvenBelowZeroOnlyForShoot) {
    int shots = 0;
    weapon->OnShoot().Add([&] { ++shots; });
    weapon->SetBullets(1);

    Engine::Task<bool> first = weapon->TryShoot();
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(weapon->Bullets(), 0);
    // Loads the gun again, so that the refusal that follows can come only from the cadence and not
    // from an empty gun. The count staying at 2 then shows that a dropped shot costs no bullet,
    // through TryShoot or Shoot.
    weapon->SetBullets(2);
    Engine::Task<bool> dropped = weapon->TryShoot();
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_FALSE(dropped.Result()) << "a shot dropped in the cadence is no shot";
    weapon->Shoot();
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(weapon->Bullets(), 2);
    EXPECT_FALSE(first.IsCompleted()) << "TryShoot waits the cadence";
    Seconds(1.0);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());

    weapon->SetBullets(0);
    Engine::Task<bool> empty = weapon->TryShoot();
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_FALSE(empty.Result());
    EXPECT_EQ(shots, 1);
    // The cadence of the first shot is over by now, and the refused TryShoot started none, so this
    // shot goes through and takes the count from 0 to -1.
    weapon->Shoot();
    EXPECT_EQ(shots, 2) << "Shoot does not look at the bullets";
    EXPECT_EQ(weapon->Bullets(), -1);

    // A cancelled cadence frees the gun at once.
    tokens.CancelToken();
    Frames(1);
    EXPECT_FALSE(weapon->Shooting());
}

TEST_F(WeaponsTest, TheGunDropsAsTheItemAtAFallOnceAndComesBackWithItsBulletCount) {
    weapon->SetBullets(3);
    life->ragdoll.Invoke();
    EXPECT_EQ(lines, (Testing::Lines{"released"}));
    EXPECT_FALSE(graphics->activeSelf());
    EXPECT_FALSE(weapon->CanShoot());
    EXPECT_TRUE(item->activeSelf());
    // The item lay kinematic, so physics could not move it; a dropped gun has to be free to fall.
    EXPECT_FALSE(itemBody->isKinematic);
    EXPECT_LT(glm::distance(item->transform().position(), spot->transform().position()), 1e-4f);
    EXPECT_LT(glm::distance(item->transform().forward(), spot->transform().forward()), 1e-4f);
    EXPECT_TRUE(itemGun->interactable);
    EXPECT_EQ(itemGun->bullets, 3);
    life->ragdoll.Invoke();
    EXPECT_EQ(lines.size(), 1u) << "a fall with no gun in hand drops nothing";

    manager->SetWeaponNotInteractable();
    EXPECT_FALSE(itemGun->interactable);
    // Stands for a change made while the gun was down. 5 differs from the 3 it was dropped with,
    // so finding 5 in the weapon proves that the item's count is brought back and not the weapon's
    // old one.
    itemGun->bullets = 5;
    manager->TakeWeapon();
    manager->TakeWeapon();  // a new day hands the gun back while it is in hand
    EXPECT_TRUE(graphics->activeSelf());
    EXPECT_TRUE(weapon->CanShoot());
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(weapon->Bullets(), 5);
    lines.clear();
    // Shoot can leave a count below zero, as the cadence test shows. The drop raises it to 0 for
    // the item.
    weapon->SetBullets(-1);
    life->ragdoll.Invoke();
    EXPECT_EQ(lines, (Testing::Lines{"released"})) << "one fall, one drop, however often it was taken";
    EXPECT_EQ(itemGun->bullets, 0) << "never a negative count for the player";

    // The last fall left the item active in the level. Once this event is achieved a take changes
    // nothing: no event is raised and the item stays where it is.
    flags.GetCheckableEvent("PlayerHasGun")->Achieve();
    lines.clear();
    manager->TakeWeapon();
    EXPECT_TRUE(lines.empty()) << "the player owns the gun";
    EXPECT_TRUE(item->activeSelf());
}

TEST_F(WeaponsTest, TheRechargeEventLoadsTheItemAndTheNextDropOverwritesItWithTheGunsCount) {
    manager->TakeWeapon();
    // Set after the take, because a take can bring the item's count into the weapon and overwrite
    // this one.
    weapon->SetBullets(4);
    itemGun->bullets = 0;
    flags.GetCheckableEvent("Recharge")->Achieve();
    flags.GetCheckableEvent("Recharge")->Achieve();
    EXPECT_EQ(itemGun->bullets, 2) << "held or not";
    EXPECT_TRUE(log.Contains("Recharge Weapon"));
    manager->ReleaseWeapon();
    EXPECT_EQ(itemGun->bullets, 4);
    // The gun is out of hand here, so this value is lost: the take replaces 1 with the 4 that the
    // drop had stored in the item.
    weapon->SetBullets(1);
    manager->TakeWeapon();
    EXPECT_EQ(weapon->Bullets(), 4) << "the item's count comes back into the gun";
}

TEST_F(WeaponsTest, TakeAndReleaseAchieveTheirEventsOnceOrEveryTime) {
    for (const bool justOnce : {true, false}) {
        SCOPED_TRACE(justOnce ? "just once" : "every time");
        Engine::SceneObject& holder = manager->gameObject();
        auto& onTake = holder.AddComponent<AchieveCheckableEventOnTakeWeapon>();
        auto& onRelease = holder.AddComponent<AchieveCheckableEventOnReleaseWeapon>();
        // Both components share a base class that holds these two fields, so one loop over base
        // pointers sets them; the event names differ and follow separately.
        for (AchieveCheckableEventOnWeaponEvent* reaction :
             std::vector<AchieveCheckableEventOnWeaponEvent*>{&onTake, &onRelease}) {
            reaction->achieveEventJustOnce = justOnce;
            reaction->checkableEventsProvider = &flags;
        }
        // Each pass needs names of its own. The events live in flags, which outlasts the pass, so
        // a reused name would already be achieved from the first round. The listeners added below
        // also hold references to this pass's local counters, so their events must not be raised
        // again once the pass is over.
        onTake.eventToAchieveName = justOnce ? "EnemyHasGun" : "EnemyHasGunAgain";
        onRelease.eventToAchieveName = justOnce ? "EnemyDroppedGun" : "EnemyDroppedGunAgain";
        world.RunStarts();
        int taken = 0;
        int dropped = 0;
        flags.GetCheckableEvent(onTake.eventToAchieveName)->OnAchieve().Add([&] { ++taken; });
        flags.GetCheckableEvent(onRelease.eventToAchieveName)->OnAchieve().Add([&] { ++dropped; });
        for (int i = 0; i < 2; ++i) {
            manager->TakeWeapon();
            manager->ReleaseWeapon();
        }
        EXPECT_EQ(taken, justOnce ? 1 : 2);
        EXPECT_EQ(dropped, justOnce ? 1 : 2);
        // Removed so that in the second pass the takes and drops reach only the new pair.
        world.DestroyImmediate(onTake);
        world.DestroyImmediate(onRelease);
    }
}

TEST_F(WeaponsTest, TheAnimationEventsShootTakeAndLeaveAndEachShotPlaysADrawnState) {
    Engine::SceneObject& bridges = Object("Bridges", shooter);
    auto& shoot = bridges.AddComponent<ShootWeaponFromAnimationEvent>();
    shoot.enemyWeapon = weapon;
    auto& take = bridges.AddComponent<TakeShotGunManagerFromAnimationEvent>();
    take.shotGunManager = manager;
    auto& leave = bridges.AddComponent<LeaveShotGunManagerFromAnimationEvent>();
    leave.shotGunManager = manager;
    Engine::SceneObject& detectorObject = Object("PickUp", shooter);
    auto& detector = detectorObject.AddComponent<PickUpDetector>();
    // Takes the object and not the component, so the detector has to be found on it.
    leave.enemyTakeWeaponInteractableDetector = &detectorObject;
    auto& animator = shooter->AddComponent<Engine::Animator>();
    animator.runtimeAnimatorController = Testing::EnemyController();
    Facade(*shooter).animator = &animator;
    auto& play = Object("OnShoot", shooter).AddComponent<PlayAnimationOnShoot>();
    play.enemyWeapon = weapon;
    play.animationNames = {"Attack", "Bite"};
    world.RunStarts();

    std::vector<std::string> states;
    weapon->SetBullets(20);
    Engine::Random::InitState(3);
    for (int i = 0; i < 8; ++i) {
        // Even rounds use Shoot and odd ones TryShoot, and each costs a bullet, so 8 rounds take
        // the count from 20 to 12. The call's result is asserted, so a method name the bridge does
        // not know stops the test here.
        ASSERT_TRUE(shoot.CallMethod(i % 2 == 0 ? "ShootWeapon" : "TryShootWeapon", {}));
        // Read right after the shot, before the second of waiting could let the animator move on.
        // The name is copied into a string, so later state changes cannot touch it.
        states.emplace_back(animator.GetCurrentAnimatorStateInfo(0).name);
        Seconds(1.0);
    }
    EXPECT_EQ(weapon->Bullets(), 12);
    for (const std::string& state : states) {
        EXPECT_TRUE(state == "Attack" || state == "Bite") << state;
    }
    // Seeing both states in 8 shots shows that the state is drawn for each shot; the fixed seed
    // makes the outcome repeatable.
    EXPECT_NE(std::count(states.begin(), states.end(), "Attack"), 0);
    EXPECT_NE(std::count(states.begin(), states.end(), "Bite"), 0);

    // Leaving does two things, switching the detector off and dropping the gun. The calls below
    // depend on that drop, since they act on the item lying in the level.
    ASSERT_TRUE(leave.CallMethod("LeaveWeapon", {}));
    EXPECT_FALSE(detector.on);
    EXPECT_TRUE(item->activeSelf());
    ASSERT_TRUE(take.CallMethod("SetWeaponNotInteractable", {}));
    EXPECT_FALSE(itemGun->interactable);
    ASSERT_TRUE(take.CallMethod("TakeWeapon", {}));
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(weapon->CanShoot());
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
