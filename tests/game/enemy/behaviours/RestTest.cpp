/*
 * Checks the three resting behaviours of an enemy: asleep, resting with open eyes and busy with
 * something. Each test makes a rest under the guard, begins it and then sends noises or arrivals,
 * while events, facade calls and answers gather as lines stamped with their game time. The stamps
 * matter as much as the order, since getting up takes one second and the noise handler answers
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemy/ai/behaviours/rest/EnemyRestBehaviour.h"
#include "tests/game/enemy/behaviours/StateBehaviourKit.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

using Testing::kElsewhere;
using Testing::kHome;
using Testing::Lines;

// Hands the busy rest the destination at x = 12 each time it is asked for the next one.
class FakeDestinations final : public NPCDestinationsManager {
public:
    Engine::Transform* destination = nullptr;
    int asked = 0;
    // The settable is looked up on the manager's own object, so the manager must sit on the same
    // object as the rest it serves. The request is counted even if none is found.
    void GoToNextDestination() override {
        ++asked;
        if (auto* settable = GetComponent<IDestinationSettable>()) {
            settable->SetNextDestination(destination);
        }
    }
};

class RestTest : public ::testing::Test, protected Testing::StateBehaviourWorld {
protected:
    RestTest() {
        // The changer is in place before any rest is made and reports kHome, which is what makes a
        // noise in kHome one of the enemy's own location.
        changer = &guard->AddComponent<Testing::FakeLocationChanger>();
        changer->where = kHome;
    }

    // Subscribes to the events first and runs the starts last, so nothing raised from the start on
    // is missed. Fields a test sets afterwards must be in place before Begin.
    template <class R>
    R& Rest() {
        R& rest = Object("Rest", guard).template AddComponent<R>();
        Listen(rest);
        rest.OnStartResting().Add([this] { Note("start resting"); });
        rest.OnStopResting().Add([this] { Note("stop resting"); });
        world.RunStarts();
        return rest;
    }

    Testing::FakeLocationChanger* changer = nullptr;
};

TEST_F(RestTest, TheSleepingRestClosesTheEyesAndIgnoresNoisesWhileTheEnemyGetsUp) {
    auto& rest = Rest<EnemyRestBehaviour>();
    rest.SetOnTransition(Transition::HearNoise, State::GoToCheckLocation);
    Begin(rest);
    EXPECT_EQ(lines, (Lines{"0.0 start resting", "0.0 Sleep", "0.0 close eyes"}));
    lines.clear();
    Hear(rest, 9.0f, kHome);
    Seconds(0.5);
    // At 0.5 s the enemy is halfway through its 1 s get-up. This noise is answered at once with
    // Rest, and the target stays at x = 9 from the first one.
    Hear(rest, 4.0f, kHome);
    Seconds(1.0);
    EXPECT_EQ(lines, (Lines{"0.0 stop resting", "0.0 GetUp", "0.5 answer Rest", "1.0 stood up",
                            "1.0 open eyes", "1.0 go 9", "1.0 answer GoToCheckLocation"}))
        << "the second noise comes during the get-up clip; the first answer is given once the enemy stands";
    EXPECT_FALSE(rest.WakingUp());

    // Awake and still in Rest (no entry would leave), the next noise makes the enemy get up again.
    rest.SetBehaviourFinished();
    lines.clear();
    Hear(rest, 4.0f, kHome);
    EXPECT_EQ(lines, (Lines{"1.5 stop resting", "1.5 GetUp"}));
}

TEST_F(RestTest, AWokenRestHeadsForTheNoiseOnlyInItsOwnLocationExceptTheBusyOne) {
    struct Case {
        const char* name;
        int kind;  // 0 asleep, 1 open eyes, 2 doing stuff
        Scene::Location noiseIn;
        bool headsForNoise;
    };
    // The busy rest gets just the other location, the case in which it differs from the two before
    // it.
    const Case cases[] = {
        {"asleep, own location", 0, kHome, true},
        {"asleep, other location", 0, kElsewhere, false},
        {"open eyes, own location", 1, kHome, true},
        {"open eyes, other location", 1, kElsewhere, false},
        {"doing stuff, other location", 2, kElsewhere, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyBehaviour* rest = nullptr;
        if (c.kind == 0) {
            rest = &Rest<EnemyRestBehaviour>();
        } else if (c.kind == 1) {
            rest = &Rest<EnemyRestOpenEyesBehaviour>();
        } else {
            rest = &Rest<EnemyRestDoingStuffBehabiour>();
        }
        Begin(*rest);
        lines.clear();
        Hear(*rest, 9.0f, c.noiseIn);
        // Longer than the 1 s get-up, so the lines up to the fifth are there.
        Seconds(1.2);
        ASSERT_GE(lines.size(), 5u);
        // substr(4) drops a stamp such as "1.2 ". That fits while the clock is below 10 s, and the
        // five cases of 1.2 s use 6 s in all. The lines at 1 and 2, between stopping and opening
        // the eyes, are not compared.
        EXPECT_EQ(lines[0].substr(4), "stop resting");
        EXPECT_EQ(lines[3].substr(4), "open eyes");
        EXPECT_EQ(lines[4].substr(4), c.headsForNoise ? "go 9" : "answer Rest");
        // The next case adds its own rest under the same guard, so this one must be gone.
        world.DestroyImmediate(rest->gameObject());
    }
}

TEST_F(RestTest, LeavingASleepingRestStopsTheRestWithoutGettingUp) {
    auto& rest = Rest<EnemyRestBehaviour>();
    Begin(rest);
    lines.clear();
    rest.SetBehaviourFinished();
    EXPECT_EQ(lines, (Lines{"0.0 stop resting"}));
}

TEST_F(RestTest, TheOpenEyesRestWalksToItsSpotAndStandsThere) {
    auto& spot = Object("Bench");
    spot.transform().SetPosition({3.0f, 0.0f, 0.0f});
    auto& rest = Rest<EnemyRestOpenEyesBehaviour>();
    rest.transformWhereRest = &spot;
    // The arrival's answer comes from this entry; the walk to the bench itself does not need it.
    rest.SetOnTransition(Transition::TargetReached, State::Patrol);
    Begin(rest);
    Arrive(rest);
    EXPECT_EQ(lines, (Lines{"0.0 start resting", "0.0 StartWalking", "0.0 go 3", "0.0 StopWalking",
                            "0.0 answer Patrol"}))
        << "no sleep, eyes left as they were";
}

TEST_F(RestTest, TheBusyRestWalksOnToTheLastDestinationItWasHanded) {
    auto& rest = Rest<EnemyRestDoingStuffBehabiour>();
    Begin(rest);
    Arrive(rest);
    EXPECT_EQ(lines, (Lines{"0.0 Sleep", "0.0 open eyes", "0.0 StartWalking", "0.0 answer Rest"}))
        << "no manager, no destination: arrivals raise nothing";

    auto& manager = rest.gameObject().AddComponent<FakeDestinations>();
    auto& table = Object("Table");
    table.transform().SetPosition({12.0f, 0.0f, 0.0f});
    manager.destination = &table.transform();
    // The manager is handed over after the first begin, so that begin and arrival ran without one
    // and the second begin is the first to ask it.
    rest.destinationsManager = &manager;
    lines.clear();
    Begin(rest);
    EXPECT_EQ(manager.asked, 1);
    // The manager has already handed over x = 12 during this begin, yet no "go 12" is noted:
    // taking a destination stores it, and the arrival raises it.
    EXPECT_EQ(lines, (Lines{"0.0 Sleep", "0.0 open eyes", "0.0 StartWalking"}))
        << "the begin walks to the destination the walker already has";
    lines.clear();
    Arrive(rest);
    Arrive(rest);
    EXPECT_EQ(lines, (Lines{"0.0 go 12", "0.0 open eyes", "0.0 answer Rest", "0.0 go 12", "0.0 open eyes",
                            "0.0 answer Rest"}));
    // Unlike the other two kinds, the busy rest does not announce a start of resting at an
    // arrival.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "0.0 start resting"), 0);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
