/*
 * Checks when an enemy's tackle begins, how long it runs, what cuts it short, and what its hit
 * volume and stun do to whatever they meet. The first three tests share one path: the fixture puts
 * a target before the charger, Tackle() adds and starts the component, Frames() advances the
 * world, and listeners write "tackle" and "end" into lines, which the tests count. The last two do
 * without a running tackle: one hands colliders straight to the trigger handler, the other calls
 * StunPlayer, and both read the outcome mainly from counters in the fakes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemy/body/attacks/EnemyTackleAttack.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/world/interface/ITackleHitWall.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

constexpr int kWallLayer = 8;

// Counts how often a wall hit is reported. HitWall returns a finished task, so a caller that
// awaits it goes straight on, and it leaves hitted unraised: the tests read the counter alone.
class CountingWall final : public Engine::Component, public Environment::ITackleHitWall {
public:
    int hits = 0;
    Engine::Event<> hitted;
    bool Hitted() const override { return hits > 0; }
    Engine::Task<> HitWall() override {
        ++hits;
        return Engine::CompletedTask();
    }
    Engine::Event<>& OnHittedWall() override { return hitted; }
};

// Matters by being present: it supplies the killer half of the condition for a deadly hit. Kill
// does nothing, so a death shows up as ForceDeath among the player's recorded calls and not here.
class PresentKiller final : public Engine::Component, public IEnemyPlayerKiller {
public:
    Engine::Event<> begin, dead;
    Engine::Event<>& OnKillPlayerBegin() override { return begin; }
    Engine::Event<>& OnPlayerIsDead() override { return dead; }
    ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(Abilities::IEnemyAnimator*, Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
};

// Records Stop calls, which is how the stun test sees that the player's item selection was halted.
class Selector final : public Player::IItemsSelector {
public:
    int stops = 0;
    Engine::RaycastHit hit;
    Engine::Event<> selected, unselected;
    Interaction::ISelectable* ItemSelected() const override { return nullptr; }
    const Engine::RaycastHit& LastHit() const override { return hit; }
    Engine::Event<>& OnItemSelected() override { return selected; }
    Engine::Event<>& OnItemUnselected() override { return unselected; }
    void UnselectItem() override {}
    void Begin() override {}
    void Stop() override { ++stops; }
    void SelectItem(Interaction::ISelectable*) override {}
};

// A charger at the origin facing +z, eyes 1 m up, its hit volume switched off; the player's body (a
// sphere of 0.3 m, its check point at its centre) stands in front of it at the eyes' height.
class TackleTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    TackleTest() {
        physics.Install(loop);
        charger = &Object("Charger");
        eyes = &Object("Eyes", charger);
        eyes->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        volume = &Object("HitVolume", charger);
        volume->SetActive(false);
        body = &Object("PlayerBody");
        body->tag = "Player";
        sphere = &body->AddComponent<Engine::SphereCollider>();
        sphere->radius = 0.3f;
        target = &body->AddComponent<IA::Testing::FakeTarget>();
        target->check = &body->transform();
        target->collider = sphere;
        sight = &charger->AddComponent<IA::Testing::FakeSight>();
        sight->eyes = &eyes->transform();
        sight->target = target;
        player->itemsSelector = &selector;
        PlaceTarget(0.0f, 2.0f);
    }

    // degrees off the eyes' forward, metres from the eyes, metres above them
    void PlaceTarget(float degrees, float distance, float height = 0.0f) {
        // Angle 0 is +z and a positive angle turns towards +x: 15 degrees at 2 m puts the body at
        // about x = 0.52, z = 1.93. Height is added on top, so 1.5 m of it stretches the straight
        // distance from 2 m to 2.5 m and leaves the flat angle alone.
        const float radians = degrees * 3.14159265f / 180.0f;
        body->transform().SetPosition(
            {distance * std::sin(radians), 1.0f + height, distance * std::cos(radians)});
    }

    // Adds a new component on each call, so a caller that loops destroys the old one first; two of
    // them would both write to lines and spoil the counts. Fields and listeners are set before
    // RunStarts, so the component starts with its volume and mask in place and no early event is
    // missed.
    EnemyTackleAttack& Tackle() {
        auto& tackle = charger->AddComponent<EnemyTackleAttack>();
        tackle.tackleTrigger = volume;
        tackle.layersToCheckVisibleToTackle = 1u;
        tackle.OnTackle().Add([this] { lines.push_back("tackle"); });
        tackle.OnEndTackle().Add([this] { lines.push_back("end"); });
        world.RunStarts();
        return tackle;
    }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    Engine::PhysicsWorld physics{world};
    Selector selector;
    Engine::SceneObject* charger = nullptr;
    Engine::SceneObject* eyes = nullptr;
    Engine::SceneObject* volume = nullptr;
    Engine::SceneObject* body = nullptr;
    Engine::SphereCollider* sphere = nullptr;
    IA::Testing::FakeTarget* target = nullptr;
    IA::Testing::FakeSight* sight = nullptr;
};

TEST_F(TackleTest, StartsOnlyForALivingVisibleTargetInTheFlatSectorWithinReachAndInTheOpen) {
    struct Case {
        const char* name;
        std::function<void(EnemyTackleAttack&)> setUp;
        bool tackles;
    };
    const std::vector<Case> cases = {
        {"straight ahead", [](EnemyTackleAttack&) {}, true},
        {"on the sector's edge", [this](EnemyTackleAttack&) { PlaceTarget(15.0f, 2.0f); }, true},
        {"just outside the sector", [this](EnemyTackleAttack&) { PlaceTarget(15.5f, 2.0f); }, false},
        {"above the eyes: the sector is flat", [this](EnemyTackleAttack&) { PlaceTarget(0.0f, 2.0f, 1.5f); },
         true},
        {"at 3.01 m", [this](EnemyTackleAttack&) { PlaceTarget(0.0f, 3.01f); }, false},
        {"masked to enemies", [this](EnemyTackleAttack&) { target->maskLevel = 5; }, true},
        {"hidden", [this](EnemyTackleAttack&) { target->visible = false; }, false},
        {"dead", [this](EnemyTackleAttack&) { target->alive = false; }, false},
        {"nothing in sight", [this](EnemyTackleAttack&) { sight->target = nullptr; }, false},
        {"behind a wall",
         [this](EnemyTackleAttack&) {
             // The box is 0.1 m thick and fills z = 0.95 to 1.05, between the eyes at z = 0 and
             // the body at z = 2. Being 3 m wide and high and centred at the eyes' height, it cuts
             // the line between them.
             Engine::SceneObject& wall = Object("Wall");
             wall.transform().SetPosition({0.0f, 1.0f, 1.0f});
             wall.AddComponent<Engine::BoxCollider>().size = {3.0f, 3.0f, 0.1f};
         },
         false},
        {"stopped", [](EnemyTackleAttack& t) { t.StopAbility(); }, false},
        {"stopped and begun",
         [](EnemyTackleAttack& t) {
             t.StopAbility();
             t.BeginAbility();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole table, so what the previous case left behind goes
        // first. lines is cleared after the old component is destroyed, so an event raised during
        // its destruction could not be counted for the new case.
        if (Engine::SceneObject* old = world.FindObjectByName("Wall")) {
            world.DestroyImmediate(*old);
        }
        if (auto* old = charger->GetComponent<EnemyTackleAttack>()) {
            world.DestroyImmediate(*old);
        }
        volume->SetActive(false);
        lines.clear();
        PlaceTarget(0.0f, 2.0f);
        target->maskLevel = 0;
        target->visible = true;
        target->alive = true;
        sight->target = target;
        // The set-up acts on a component that has started but has not had a frame yet, which is
        // what lets StopAbility come before the first chance to tackle. Running three frames
        // instead of one would expose a second tackle begun on top of the first.
        EnemyTackleAttack& tackle = Tackle();
        c.setUp(tackle);
        Frames(3);
        EXPECT_EQ(Count("tackle"), c.tackles ? 1 : 0) << "one tackle at a time";
        EXPECT_EQ(volume->activeSelf(), c.tackles);
        EXPECT_EQ(tackle.Tackling(), c.tackles);
    }
}

TEST_F(TackleTest, EachTackleEndsWithinItsDurationRangeOfGameTimeAndTheNextStartsOnlyThen) {
    Engine::Random::InitState(7);
    EnemyTackleAttack& tackle = Tackle();
    Frames(1);
    std::vector<int> framesPerTackle;
    // Goes back to 0 at each end, so the limit of 200 applies to a single tackle and not to all
    // six together. If a tackle never ended, the loop would give up and the size check after it
    // would fail.
    int frames = 0;
    while (framesPerTackle.size() < 6 && frames < 200) {
        const int ends = Count("end");
        Frames(1);
        ++frames;
        if (Count("end") > ends) {
            framesPerTackle.push_back(frames);
            frames = 0;
            EXPECT_FALSE(volume->activeSelf());
            EXPECT_EQ(Count("tackle"), Count("end")) << "no tackle began while one ran";
            // One more frame lets the next tackle begin and is counted in that tackle's total. The
            // first tackle began before the loop, so for the same duration its count is one lower
            // than a later one.
            Frames(1);
            ++frames;
            EXPECT_EQ(Count("tackle"), Count("end") + 1) << "the target is still in front";
        }
    }
    ASSERT_EQ(framesPerTackle.size(), 6u);
    for (int count : framesPerTackle) {
        EXPECT_GE(count, 15);  // frames of 0.1 s
        EXPECT_LE(count, 26);
    }
    EXPECT_NE(*std::min_element(framesPerTackle.begin(), framesPerTackle.end()),
              *std::max_element(framesPerTackle.begin(), framesPerTackle.end()))
        << "durations are drawn";

    // Paused game time holds the end back.
    tackle.StopAbility();
    // The loop left a tackle running; the stop ends it and this allows a new one with its whole
    // duration ahead. ends is read afterwards, so the end raised by the stop is already included.
    tackle.BeginAbility();
    Frames(1);
    const int ends = Count("end");
    world.clock.timeScale = 0.0f;
    Frames(40);
    EXPECT_EQ(Count("end"), ends);
    world.clock.timeScale = 1.0f;
    // 26 frames suffice for the longest tackle and are too few for a second end: were the first
    // over at frame 15, the next could not be over before about frame 30. Hence exactly one more
    // end, although 40 paused frames went by.
    Frames(26);
    EXPECT_EQ(Count("end"), ends + 1);
}

TEST_F(TackleTest, StoppingDisablingOrAWallEndTheRunningTackleOnce) {
    struct Case {
        const char* name;
        std::function<void(EnemyTackleAttack&)> cut;
        bool tacklesAgain;
    };
    const std::vector<Case> cases = {
        {"stop", [](EnemyTackleAttack& t) { t.StopAbility(); }, false},
        {"disable", [](EnemyTackleAttack& t) { t.DisableAbility(); }, true},
        {"wall", [](EnemyTackleAttack& t) { t.InvokeEndTackle(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (auto* old = charger->GetComponent<EnemyTackleAttack>()) {
            world.DestroyImmediate(*old);
        }
        lines.clear();
        EnemyTackleAttack& tackle = Tackle();
        Frames(1);
        ASSERT_EQ(Count("tackle"), 1);
        c.cut(tackle);
        EXPECT_EQ(Count("end"), 1);
        EXPECT_FALSE(volume->activeSelf());
        EXPECT_FALSE(tackle.Tackling());
        // With the target hidden no new tackle can start, so a further end within these 30 frames,
        // more than the longest tackle takes, could come only from the one scheduled before the
        // cut.
        target->visible = false;
        Frames(30);
        EXPECT_EQ(Count("end"), 1) << "the scheduled end was dropped";
        target->visible = true;
        Frames(1);
        EXPECT_EQ(Count("tackle"), c.tacklesAgain ? 2 : 1);
        tackle.StopAbility();
    }
    lines.clear();
    auto& tackle = *charger->GetComponent<EnemyTackleAttack>();
    tackle.StopAbility();
    EXPECT_TRUE(lines.empty()) << "stopping an idle tackle raises nothing";
}

TEST_F(TackleTest, TheHitVolumeStopsAtWallsKillsOrStunsThePlayerAndCatchesFriends) {
    struct Case {
        const char* name;
        const char* tag;
        bool wallLayer;
        bool killer;
        bool killPlayer;
        bool friendTarget;
        bool friendAlive;
        int wallHits;
        const char* playerAction;  // "" for none
        int friendHits;
    };
    // wallHits adds up separate reasons: a wall layer gives one and the player gives one, so a
    // player on a wall layer gives 1 + 1 = 2. A friend that is a target gives one even when dead.
    // Death needs the killer component and killPlayer together; with either missing the player is
    // stunned instead.
    const std::vector<Case> cases = {
        {"a wall", "Untagged", true, false, false, false, false, 1, "", 0},
        {"anything else", "Untagged", false, false, false, false, false, 0, "", 0},
        {"the player, killer and killPlayer", "Player", false, true, true, false, false, 1, "ForceDeath", 0},
        {"the player, killer without killPlayer", "Player", false, true, false, false, false, 1, "Stun", 0},
        {"the player, killPlayer without killer", "Player", false, false, true, false, false, 1, "Stun", 0},
        {"the player on a wall layer", "Player", true, false, false, false, false, 2, "Stun", 0},
        {"a living friend", "Friend", false, false, false, true, true, 1, "", 1},
        {"a dead friend", "Friend", false, false, false, true, false, 1, "", 0},
        {"a friend that is no target", "Friend", false, false, false, false, false, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& enemy = Object("Enemy");
        auto& wall = enemy.AddComponent<CountingWall>();
        if (c.killer) {
            enemy.AddComponent<PresentKiller>();
        }
        // The stun and the hit volume sit on sibling children, and the volume is given just the
        // enemy as its receiver. It has to reach the wall, the killer and the stun from there, so
        // moving one of them out of the enemy's hierarchy would break these cases.
        Engine::SceneObject& stunChild = Object("Stun", &enemy);
        auto& stuner = stunChild.AddComponent<EnemyTacklePlayer>();
        stuner.player = player;
        Engine::SceneObject& hit = Object("Hit", &enemy);
        auto& hitVolume = hit.AddComponent<Environment::TackleHitOnTriggerEnter>();
        hitVolume.layersToHit = 1u << kWallLayer;
        hitVolume.receiver = &enemy;
        hitVolume.killPlayer = c.killPlayer;
        hitVolume.player = player;

        Engine::SceneObject& other = Object("Other");
        other.tag = c.tag;
        other.SetLayer(c.wallLayer ? kWallLayer : 0);
        auto& collider = other.AddComponent<Engine::BoxCollider>();
        IA::Testing::FakeTarget* friendTarget = nullptr;
        if (c.friendTarget) {
            friendTarget = &other.AddComponent<IA::Testing::FakeTarget>();
            friendTarget->alive = c.friendAlive;
            friendTarget->collider = &collider;
        }
        player->calls.clear();
        // A stun uses this up, so without the reset the second stun case would find the player
        // immune and count 0.
        player->canBeStunned = true;
        log.Clear();

        hitVolume.OnTriggerEnter(collider);
        EXPECT_EQ(wall.hits, c.wallHits);
        const std::string action = c.playerAction;
        EXPECT_EQ(player->Count("ForceDeath"), action == "ForceDeath" ? 1 : 0);
        EXPECT_EQ(player->Count("Stun"), action == "Stun" ? 1 : 0);
        if (friendTarget != nullptr) {
            EXPECT_EQ(friendTarget->catches, c.friendHits);
            EXPECT_EQ(friendTarget->hits, c.friendHits);
            EXPECT_TRUE(log.Contains("detected Friend to Tackle Other"));
        }
        world.DestroyImmediate(other);
        world.DestroyImmediate(enemy);
    }
}

TEST_F(TackleTest, TheTackleStunKnocksDownALivingPlayerOncePerChanceWithoutWaiting) {
    Engine::SceneObject& enemy = Object("Enemy");
    auto& stuner = enemy.AddComponent<EnemyTacklePlayer>();
    stuner.player = player;
    int stuns = 0;
    stuner.OnStun().Add([&] { ++stuns; });

    Engine::Task<> first = stuner.StunPlayer(nullptr, Engine::CancellationToken{});
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(stuns, 1);
    EXPECT_EQ(player->Count("Stun"), 1);
    EXPECT_EQ(selector.stops, 1);
    EXPECT_FALSE(player->canBeStunned) << "until the player side allows it again";

    stuner.StunPlayer(nullptr, Engine::CancellationToken{}).Forget();
    EXPECT_EQ(stuns, 1);

    // Offers a new chance to a dead player: the flag drops whether or not a stun follows, so it
    // has to be raised again before a later stun can work.
    player->canBeStunned = true;
    player->alive = false;
    stuner.StunPlayer(nullptr, Engine::CancellationToken{}).Forget();
    EXPECT_EQ(stuns, 1) << "a dead player is not stunned";
    EXPECT_FALSE(player->canBeStunned) << "the chance is used up all the same";
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
