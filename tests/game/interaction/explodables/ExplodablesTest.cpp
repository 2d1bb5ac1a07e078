/*
 * Sets off bombs and gas bottles in a fake world and checks what starts at Explode, what happens
 * when the time runs out, and whom the blast reaches. Objects are built dormant, awakened once
 * their fields are set, and then carried through the countdown by Seconds, which stops just before
 * and at each deadline. Results are read from the audio, noise, player and camera fakes, from
 * checkable events and from the active flags of child objects. These recorders belong to the
 * fixture and keep their entries from one explosion to the next, so a test with several blasts
 * clears them or expects the sum.
 */
#include "game/interaction/explodables/Explodable.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/body/interface/IHittableByExplosion.h"
#include "game/interaction/explodables/GasBottle.h"
#include "game/interaction/interactables/Interactable.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::Interaction {
namespace {

using Environment::Noise::NoiseIntensity;
using Testing::Lines;

// It is a component so that a test can place it in the scene by its transform. The count, rather
// than a flag, tells one hit from repeated hits.
class Hittable final : public Engine::Component, public IA::Enemy::HitEnemy::IHittableByExplosion {
public:
    int hits = 0;
    void HitByExplosion() override { ++hits; }
};

// Both strengths go into one list, so a single comparison shows which shake came, how often, and
// that the other kind did not come.
class ShakenCamera final : public Player::Testing::FakePlayerCamera {
public:
    Lines shakes;
    void ShakeCameraStrong() override { shakes.push_back("strong"); }
    void ShakeCameraSoft() override { shakes.push_back("soft"); }
};

// A bomb or a bottle on a table, with its interactable, a player whose body stands where a test puts it.
class ExplodablesTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // Layer 9 is named before any bomb exists, because the bomb receives its layer by name and the
    // countdown test expects the number 9 on the idle zone. The body starts 20 units away along x,
    // far outside the blast, so a test that leaves it there expects a surviving player and a
    // camera shake.
    ExplodablesTest() {
        Engine::Layers::SetName(9, "EnemyIdle");
        body = &Object("PlayerBody").AddComponent<Engine::CharacterController>();
        body->transform().SetPosition({20.0f, 0.0f, 0.0f});
        // The body is reachable through player, then playerMovement, then controller. Moving its
        // transform is therefore enough to move the player for a bomb that already exists.
        movement.controller = body;
        player.playerMovement = &movement;
        player.playerCamera = &camera;
    }

    // Puts the bomb at (0, 1, 0), the point from which the tests work out their distances. Each
    // call adds another bomb and points interactable and idleTrigger at the new one; earlier bombs
    // stay in the world.
    Explodable& Bomb() {
        Engine::SceneObject& object = world.CreateDormant("Bomb", nullptr, scene);
        object.transform().SetPosition({0.0f, 1.0f, 0.0f});
        interactable = &object.AddComponent<Interactable>();
        auto& bomb = object.AddComponent<Explodable>();
        Engine::SceneObject& idle = world.CreateDormant("IdleZone", &object, scene);
        // Neither isTrigger nor the layer is set here, so that the values read after Explode show
        // the bomb's own work on the zone.
        idleTrigger = &idle.AddComponent<Engine::BoxCollider>();
        Engine::SceneObject& blast = world.CreateDormant("Blast", &object, scene);
        bomb.explosionEffect = &blast;
        bomb.idleOnTriggerEnter = &idle;
        bomb.triggerLayerName = "EnemyIdle";
        bomb.countDownSoundName = "BombTick";
        bomb.countDownEndSoundName = "BombBeep";
        bomb.explosionSoundName = "BombBlast";
        bomb.failEventsOnExplode = {"BombArmed", "BombInHand"};
        bomb.achieveEventOnRecharge = "BombRecharged";
        bomb.checkableEventsProvider = &events;
        bomb.audioProvider = &audio;
        bomb.noiseManager = &noise;
        bomb.player = &player;
        bomb.timeAdapter = &time;
        // Waking comes after the fields, children and services are assigned, so the bomb never
        // wakes half configured.
        world.Awaken(object);
        // The events are achieved beforehand; otherwise an expectation that the blast fails them
        // would hold without any blast.
        for (const char* name : {"BombArmed", "BombInHand"}) {
            events.GetCheckableEvent(name)->Achieve();
        }
        return bomb;
    }
    bool Achieved(const char* name) { return events.GetCheckableEvent(name)->Achieved(); }
    int Played(const std::string& sound) const {
        // The list is held in one local so that begin and end come from the same container.
        const auto names = audio.Played();
        return static_cast<int>(std::count(names.begin(), names.end(), sound));
    }

    CheckableEvents::CheckableEventsProvider events;
    Environment::Noise::Testing::FakeNoiseManager noise;
    Utils::Testing::FakeTimeAdapter time;
    Player::Testing::FakePlayer player;
    Player::Testing::FakePlayerMovement movement;
    ShakenCamera camera;
    Engine::CharacterController* body = nullptr;
    Interactable* interactable = nullptr;
    Engine::BoxCollider* idleTrigger = nullptr;
};

TEST_F(ExplodablesTest, TheBombCountsDownWithAnAlarmAndExplodesElevenSecondsLater) {
    Explodable& bomb = Bomb();
    Engine::SceneObject& idle = *bomb.idleOnTriggerEnter;
    EXPECT_FALSE(idle.activeSelf());
    EXPECT_FALSE(bomb.explosionEffect->activeSelf());

    // The second round reuses the same bomb without Recharge, which shows that a blast leaves it
    // ready to be set off again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "again after the explosion");
        // Clearing sounds and noises makes the exact counts below hold per round. The camera's
        // shakes are left to add up.
        audio.calls.clear();
        noise.noises.clear();
        bomb.Explode();
        EXPECT_FALSE(interactable->Enabled());
        EXPECT_TRUE(idle.activeSelf());
        EXPECT_TRUE(idleTrigger->isTrigger);
        EXPECT_EQ(idle.layer(), 9);
        EXPECT_EQ(audio.Played(), (std::vector<std::string>{"BombTick"}));
        ASSERT_EQ(noise.noises.size(), 1u);
        EXPECT_EQ(noise.noises[0].intensity, NoiseIntensity::Alarm);
        EXPECT_EQ(noise.noises[0].position, (Engine::Vector3{0.0f, 1.0f, 0.0f}));

        // The waits add up: 10.0 s reaches the end sound, 0.9 s more stops at 10.9 s with no blast
        // yet, and the last 0.1 s reaches 11.0 s.
        Seconds(10.0);
        EXPECT_EQ(Played("BombBeep"), 1) << "the end sound at 10 s";
        EXPECT_EQ(Played("BombBlast"), 0);
        Seconds(0.9);
        EXPECT_EQ(Played("BombBlast"), 0);
        // Still achieved at 10.9 s: setting the bomb off does not fail the events, the blast does.
        EXPECT_TRUE(Achieved("BombArmed"));
        Seconds(0.1);
        EXPECT_EQ(Played("BombBlast"), 1) << "the explosion at 11 s";
        EXPECT_EQ(audio.SoundsOf("StopAll3DSoundOfTransform").size(), 1u);
        EXPECT_FALSE(idle.activeSelf());
        EXPECT_TRUE(interactable->Enabled());
        EXPECT_FALSE(Achieved("BombArmed"));
        EXPECT_FALSE(Achieved("BombInHand"));
        EXPECT_TRUE(bomb.explosionEffect->activeSelf());
        // Lines(n, text) holds n copies, so one "strong" is expected after the first round and two
        // after the second.
        EXPECT_EQ(camera.shakes, (Lines(round + 1, "strong"))) << "the player is far away";
        // The blast has just failed this event, and the check at 10.9 s in the next round needs it
        // achieved again.
        events.GetCheckableEvent("BombArmed")->Achieve();
    }
    // The effect is still active after the blast; Recharge is the step that turns it off.
    bomb.Recharge();
    EXPECT_FALSE(bomb.explosionEffect->activeSelf());
    EXPECT_TRUE(Achieved("BombRecharged"));
}

TEST_F(ExplodablesTest, TheExplosionKillsThePlayerInsideItsRangeAndShakesTheCameraOutside) {
    struct Case {
        float distance;
        bool roomToStand;
        bool dies;
        Lines shakes;
    };
    // The first two rows bracket the deadly range, between 1.6 and 1.7. The third keeps 1.7 and
    // changes only the headroom, so the soft shake must come from that. A killed player gets no
    // shake at all.
    const Case cases[] = {
        {1.6f, true, true, {}},
        {1.7f, true, false, {"strong"}},
        {1.7f, false, false, {"soft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + (c.roomToStand ? " standing room" : " crouched under"));
        player.calls.clear();
        camera.shakes.clear();
        player.roomToStand = c.roomToStand;
        // The height equals the bomb's, so the row's distance is purely horizontal.
        body->transform().SetPosition({c.distance, 1.0f, 0.0f});
        // Every row sets off a new bomb; those of earlier rows have already exploded and stay
        // idle.
        Bomb().Explode();
        Seconds(11.0);
        EXPECT_EQ(player.Count("ForceDeath"), c.dies ? 1 : 0);
        EXPECT_EQ(camera.shakes, c.shakes);
    }
}

TEST_F(ExplodablesTest, HittablesAreMeasuredFromAPointRaisedAboveThem) {
    // Both targets are 1.9 from the bomb, one under it and one over it, so measuring from their
    // own positions would treat them alike. With the point raised by 0.3, the lower one is at -0.9
    // + 0.3 = -0.6, 1.6 from the bomb's height of 1.0, and the upper one at 2.9 + 0.3 = 3.2, 2.2
    // away.
    auto& below = Object("Below").AddComponent<Hittable>();
    below.transform().SetPosition({0.0f, 1.0f - 1.9f, 0.0f});
    auto& above = Object("Above").AddComponent<Hittable>();
    above.transform().SetPosition({0.0f, 1.0f + 1.9f, 0.0f});
    Bomb().Explode();
    Seconds(11.0);
    EXPECT_EQ(below.hits, 1) << "its raised point is 1.6 away";
    EXPECT_EQ(above.hits, 0) << "its raised point is 2.2 away";
}

TEST_F(ExplodablesTest, ABombDestroyedDuringItsCountdownFailsItsEventsButHarmsNobody) {
    // The target and the player both stand 0.5 from the bomb, where a finished countdown would
    // reach them, so their survival comes from the destruction.
    auto& near = Object("Near").AddComponent<Hittable>();
    near.transform().SetPosition({0.0f, 1.0f, 0.5f});
    body->transform().SetPosition({0.5f, 1.0f, 0.0f});
    Explodable& bomb = Bomb();
    bomb.Explode();
    Seconds(5.0);
    world.Destroy(bomb.gameObject());
    // 5.0 + 7.0 = 12 s, past the 11 s at which the blast would have come.
    Seconds(7.0);
    EXPECT_FALSE(Achieved("BombArmed"));
    EXPECT_FALSE(Achieved("BombInHand"));
    EXPECT_EQ(Played("BombBlast"), 0);
    EXPECT_EQ(near.hits, 0);
    EXPECT_EQ(player.Count("ForceDeath"), 0);
}

TEST_F(ExplodablesTest, TheGasBottleStandsUprightCapOffForTenSecondsThenClosesAgain) {
    Engine::SceneObject& object = world.CreateDormant("Bottle", nullptr, scene);
    // A quarter turn about x lays the bottle's own up axis flat, so its world y starts near 0.
    object.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& bottleInteractable = object.AddComponent<Interactable>();
    auto& rigidbody = object.AddComponent<Engine::Rigidbody>();
    auto& bottle = object.AddComponent<GasBottle>();
    Engine::SceneObject& gas = world.CreateDormant("Gas", &object, scene);
    Engine::SceneObject& cap = world.CreateDormant("Cap", &object, scene);
    bottle.gasEffect = &gas;
    bottle.tapa = &cap;
    bottle.gasSoundName = "GasHiss";
    bottle.failEventsOnExplode = {"GasArmed"};
    bottle.checkableEventsProvider = &events;
    bottle.audioProvider = &audio;
    bottle.timeAdapter = &time;
    world.Awaken(object);
    events.GetCheckableEvent("GasArmed")->Achieve();
    EXPECT_FALSE(gas.activeSelf());

    bottle.Explode();
    EXPECT_FALSE(bottleInteractable.Enabled());
    // Turning the local up axis by the object's rotation gives its world direction; y is 1 when
    // the bottle stands upright, whatever its heading.
    const Engine::Vector3 up = object.transform().rotation() * Engine::Vector3{0.0f, 1.0f, 0.0f};
    EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "upright although it lay on its side";
    // A kinematic body is not moved by forces or gravity, so the bottle stays upright while the
    // gas flows; it is handed back to physics when the gas ends.
    EXPECT_TRUE(rigidbody.isKinematic);
    EXPECT_FALSE(cap.activeSelf());
    EXPECT_TRUE(gas.activeSelf());
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"GasHiss"}));
    // 9.9 s and then 10.0 s bracket the moment at which the gas stops and the cap returns.
    Seconds(9.9);
    EXPECT_TRUE(gas.activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(gas.activeSelf());
    EXPECT_TRUE(cap.activeSelf());
    EXPECT_FALSE(rigidbody.isKinematic);
    EXPECT_TRUE(bottleInteractable.Enabled());
    EXPECT_FALSE(events.GetCheckableEvent("GasArmed")->Achieved());
    EXPECT_EQ(audio.SoundsOf("StopAll3DSoundOfTransform").size(), 1u);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
