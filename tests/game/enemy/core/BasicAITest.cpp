/*
 * Drives a MainEnemyAI through its fake senses and checks the state it ends in, the begins and
 * finishes it caused and the lines it logged. Most tests list their behaviours, build the AI with
 * a transition table, start it and raise events. Results are read straight after an event, without
 * stepping frames, because the answers complete at once. Where one has to come late, a gate or the
 * fake killer's open task holds it back until the test completes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "tests/game/enemy/core/AIFixture.h"

namespace Zundrel::Game::IA::Testing {
namespace {

using Row = Enemy::Behaviour::StateTransitionState;

// The framework constructs the fixture anew for each test, so no state, call or log line carries
// over from one to the next.
class BasicAITest : public ::testing::Test, protected AIWorld {};

// The cases are made before any fixture exists, so raise takes the world as an argument. A lambda
// without captures converts to this plain function pointer.
struct EventCase {
    const char* event;
    Transition transition;
    void (*raise)(AIWorld&);
};

class EventToTransitionTest : public ::testing::TestWithParam<EventCase>, protected AIWorld {};

TEST_P(EventToTransitionTest, AsksTheCurrentBehaviourForItsTransitionAndFollowsTheAnswer) {
    const EventCase& c = GetParam();
    Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    // The Rest row uses the same transition, so an answer taken from the wrong row would lead to
    // Patrol and not to FollowPlayer.
    Behaviour(State::Rest);
    // Only the case's transition leads away from Patrol.
    Build({{State::Patrol, c.transition, State::FollowPlayer}, {State::Rest, c.transition, State::Patrol}});
    Start();
    c.raise(*this);
    EXPECT_EQ(Current(), State::FollowPlayer);
    // The line starts with the state being left and ends with the new one.
    EXPECT_TRUE(log.Contains("Patrol: CHANGE BEHAVIOUR to FollowPlayer"));
}

// The event text becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. The end case is raised on the current behaviour itself, the others on a
// sense or the walker.
INSTANTIATE_TEST_SUITE_P(
    Events, EventToTransitionTest,
    ::testing::Values(
        EventCase{"sight", Transition::SeePlayer, [](AIWorld& w) { w.sight.seen.Invoke(); }},
        EventCase{"lost", Transition::StopSeeingPlayer, [](AIWorld& w) { w.sight.lost.Invoke(); }},
        EventCase{"noise", Transition::HearNoise,
                  [](AIWorld& w) {
                      // The position and location are arbitrary, since only the transition is
                      // checked.
                      w.hearing.noise.Invoke({1, 0, 1}, Scene::Location::Initial);
                  }},
        EventCase{"alarm", Transition::Alarm,
                  [](AIWorld& w) {
                      w.hearing.alarm.Invoke({1, 0, 1}, Scene::Location::Initial);
                  }},
        EventCase{"arrival", Transition::TargetReached, [](AIWorld& w) { w.walker.onReached.Invoke(); }},
        EventCase{"end", Transition::EndState,
                  [](AIWorld& w) { w.ai->EnemyBehaviour()->OnEndBehaviour().Invoke(); }}),
    [](const ::testing::TestParamInfo<EventCase>& param) { return std::string(param.param.event); });

// Noise and arrival have no row here, so Patrol answers with its own state. Such an answer must
// cause neither a finish nor a begin, which is why the list stays empty after Start() has cleared
// it.
TEST_F(BasicAITest, AnEventWithoutATableEntryKeepsTheBehaviour) {
    Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    Build({{State::Patrol, Transition::SeePlayer, State::FollowPlayer}});
    Start();
    hearing.noise.Invoke({1, 0, 1}, Scene::Location::Initial);
    walker.onReached.Invoke();
    EXPECT_EQ(Current(), State::Patrol);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BasicAITest, AStartBeginsTheBehaviourTwiceAndOpensTheEyes) {
    Behaviour(State::Patrol);
    Build({});
    // Called directly, because Start() would clear the very calls this test reads.
    ai->StartAI(source.Token()).Forget();
    EXPECT_EQ(calls, (Lines{"animator Init", "Patrol begin", "animator Init", "Patrol begin"}));
    EXPECT_TRUE(sight.looking && hearing.listening && catcher.catching);
    EXPECT_FALSE(ai->SeePlayer());
}

TEST_F(BasicAITest, OverlappingHearingAnswersAreAppliedInTheOrderTheyFinish) {
    auto& patrol = Behaviour(State::Patrol);
    Behaviour(State::GoToCheckLocation);
    Behaviour(State::Rest);
    // With an empty table the two new states can come only from the gates.
    Build({});
    Start();
    Engine::TaskCompletionSource<State> first;
    Engine::TaskCompletionSource<State> second;
    // Gates are taken in order: the first noise waits on first, the second on second. They are
    // then completed in reverse, so Patrol goes to GoToCheckLocation and from there to Rest.
    patrol.gates = {first, second};
    hearing.noise.Invoke({1, 0, 1}, Scene::Location::Initial);
    hearing.noise.Invoke({2, 0, 2}, Scene::Location::Initial);
    second.TrySetResult(State::GoToCheckLocation);
    EXPECT_EQ(Current(), State::GoToCheckLocation);
    // The first answer arrives later and is weighed against the behaviour now current.
    first.TrySetResult(State::Rest);
    EXPECT_EQ(Current(), State::Rest);
    // The state named as left is GoToCheckLocation, not the Patrol that was current when the first
    // noise was heard.
    EXPECT_TRUE(log.Contains("GoToCheckLocation: CHANGE BEHAVIOUR to Rest"));
}

TEST_F(BasicAITest, ACatchDuringASightingIsDroppedAndASightingDuringACatchIsHandled) {
    auto& patrol = Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    // Added before Build(), so the orchestrator finds it among its siblings when it wakes.
    auto& killer = enemy.AddComponent<FakeKiller>();
    Build({{State::Patrol, Transition::SeePlayer, State::FollowPlayer}});
    Start();

    Engine::TaskCompletionSource<State> answer;
    // Keeps the sighting open, so that the catch below falls in the middle of it.
    patrol.gates = {answer};
    sight.seen.Invoke();
    // True while the answer is pending, which is the time in which a catch is dropped.
    EXPECT_TRUE(ai->SeePlayer());
    catcher.caught.Invoke(&eyes.transform());
    EXPECT_EQ(killer.kills, 0);
    answer.TrySetResult(State::FollowPlayer);
    // The completed answer ends the sighting, and from here a catch gets through.
    EXPECT_FALSE(ai->SeePlayer());
    EXPECT_EQ(Current(), State::FollowPlayer);

    catcher.caught.Invoke(&eyes.transform());
    EXPECT_EQ(killer.kills, 1);
    // The catcher is stopped for as long as the kill lasts and begins again when the kill's task
    // completes.
    EXPECT_FALSE(catcher.catching);
    int sightings = 0;
    ai->OnPlayerSeen().Add([&](Enemy::IAI*, Engine::Vector3) { ++sightings; });
    sight.lost.Invoke();
    sight.seen.Invoke();
    // Only the fact that the sighting is passed on matters here, so the exact count is left open.
    EXPECT_GE(sightings, 1);
    killer.kill->TrySetResult();
    EXPECT_TRUE(catcher.catching);
    // A second catch after the first has ended is handled again.
    catcher.caught.Invoke(&eyes.transform());
    EXPECT_EQ(killer.kills, 2);
}

TEST_F(BasicAITest, OnPlayerSeenCarriesTheEnemyAndItsEyes) {
    Behaviour(State::Patrol);
    eyes.transform().SetPosition({0, 1.7f, 0});
    // Without eyes the fake gives no origin point. The height of 1.7 differs from the zero that
    // where starts with, so the check fails if the position is not passed on.
    sight.eyes = &eyes;
    Build({});
    Start();
    Enemy::IAI* who = nullptr;
    Engine::Vector3 where{0.0f};
    ai->OnPlayerSeen().Add([&](Enemy::IAI* e, Engine::Vector3 p) {
        who = e;
        where = p;
    });
    sight.seen.Invoke();
    EXPECT_EQ(who, ai);
    EXPECT_FLOAT_EQ(where.y, 1.7f);
}

TEST_F(BasicAITest, ADeadEnemyStartedComesBackToLifeInPatrolWhateverItsStartState) {
    Behaviour(State::Patrol);
    Behaviour(State::Rest);
    auto& life = enemy.AddComponent<FakeKillable>();
    // Set before Build(), so the enemy is already dead both when it wakes and when it starts.
    life.alive = false;
    // Rest has a behaviour of its own, so ending in Patrol cannot be put down to a missing one.
    start.state = State::Rest;
    Build({});
    ai->StartAI(source.Token()).Forget();
    EXPECT_TRUE(life.alive);
    EXPECT_EQ(Current(), State::Patrol);
}

TEST_F(BasicAITest, DeathStopsTheAIAndTheReturnRestartsItInPatrol) {
    Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    auto& life = enemy.AddComponent<FakeKillable>();
    Build({{State::Patrol, Transition::SeePlayer, State::FollowPlayer}});
    Start();
    // Leaves Patrol first; otherwise finding Patrol after the return would prove nothing.
    sight.seen.Invoke();
    ASSERT_EQ(Current(), State::FollowPlayer);
    life.killed.Invoke();
    // The negated "or" demands that all three senses are off.
    EXPECT_FALSE(sight.looking || hearing.listening || catcher.catching);
    life.resurrected.Invoke();
    EXPECT_EQ(Current(), State::Patrol);
    EXPECT_TRUE(sight.looking && catcher.catching);
}

TEST_F(BasicAITest, AStartStateWithoutABehaviourIsLoggedAndLeavesNoBehaviour) {
    Behaviour(State::Patrol);
    // The provider has no record for InDrugs. The start must fail rather than fall back to the
    // Patrol behaviour that does exist.
    start.state = State::InDrugs;
    Build({});
    ai->StartAI(source.Token()).Forget();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AI not started at Guard"));
    // Compared directly, because Current() would dereference this null.
    EXPECT_EQ(ai->EnemyBehaviour(), nullptr);
    EXPECT_FALSE(sight.looking);
}

TEST_F(BasicAITest, GoBlindClosesTheEyesUntilABehaviourOpensThem) {
    Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    // Starts away from Patrol, so that the move there made by GoBlind() can be seen.
    start.state = State::FollowPlayer;
    Build({});
    Start();
    ai->GoBlind();
    EXPECT_FALSE(sight.looking || catcher.catching);
    EXPECT_EQ(Current(), State::Patrol);
    // Being in Patrol does not open the senses by itself; the current behaviour has to raise this
    // event.
    ai->EnemyBehaviour()->OnOpenEyes().Invoke();
    EXPECT_TRUE(sight.looking && catcher.catching);
}

// An explicit change is carried out even for the current state, whereas an event answered with the
// current state leaves the behaviour alone.
TEST_F(BasicAITest, ChangingToTheCurrentStateFinishesAndBeginsItAgain) {
    Behaviour(State::Patrol);
    Build({});
    Start();
    ai->ChangeBehaviour(State::Patrol);
    EXPECT_EQ(calls, (Lines{"Patrol finished", "Patrol begin"}));
}

// Arrivals reach the behaviour once each, however often the AI was stopped and started.
TEST_F(BasicAITest, TheWalkersArrivalIsHandledOnceAfterAStopAndAStart) {
    auto& patrol = Behaviour(State::Patrol);
    Behaviour(State::Rest);
    Build({{State::Patrol, Transition::TargetReached, State::Rest},
           {State::Rest, Transition::TargetReached, State::Patrol}});
    Start();
    ai->StopAI();
    // Raised while the AI is stopped, so the TargetReached row must not be followed.
    walker.onReached.Invoke();
    EXPECT_EQ(Current(), State::Patrol);
    // Starts the same orchestrator again without a new Build(), so whatever it attached earlier is
    // still there.
    Start();
    ai->StopAI();
    Start();
    walker.onReached.Invoke();
    // Twice would have gone to Rest and back.
    EXPECT_EQ(Current(), State::Rest);
    (void)patrol;
}

// A location trigger that is not a ZoneTrigger. SetZone() accepts the interface while ForceZone()
// takes a ZoneTrigger, so this is the input that has no zone to hand on.
class PlainZone final : public Scene::ILocationTrigger {
public:
    Scene::Location ZoneLocation() const override { return Scene::Location::Initial; }
    Scene::ZoneWaypointData* GetRandomWaypoint() override { return nullptr; }
    const std::vector<Scene::ZoneWaypointData*>& Waypoints() const override { return none_; }
    const std::string& TriggerName() const override { return name_; }
    std::string LocationName() const override { return ""; }
    const Engine::Sprite* LocationSprite() const override { return nullptr; }
    bool AvailableAsStartPoint() const override { return true; }
    Audio::IAudioZone* AudioZone() const override { return nullptr; }
    Environment::ITeleportZone* TeleportZone() const override { return nullptr; }

private:
    // A member, because Waypoints() returns a reference that must outlive the call; the same holds
    // for the name.
    std::vector<Scene::ZoneWaypointData*> none_;
    std::string name_ = "HintVolume";
};

// Records the forced zones in order, nulls included, so a test can tell a call with no zone from
// no call at all.
class FakeZoneDetector final : public Engine::Component, public IEnemyZoneDetector {
public:
    std::vector<Scene::ZoneTrigger*> forced;
    Scene::ZoneTrigger* PreviousZone() const override { return nullptr; }
    Scene::ZoneTrigger* CurrentZone() override { return nullptr; }
    Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return enter_;
    }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio_;
    }
    void ForceZone(Scene::ZoneTrigger* zone) override { forced.push_back(zone); }
    IAIZoneLimits* ZoneLimits() const override { return nullptr; }

private:
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> enter_;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> audio_;
};

TEST_F(BasicAITest, SetZoneWithATriggerThatIsNoZoneIsLoggedAndForcesNoZone) {
    Behaviour(State::Patrol);
    auto& detector = enemy.AddComponent<FakeZoneDetector>();
    Build({});
    PlainZone notAZone;
    ai->SetZone(&notAZone);
    // One entry holding null, not an empty list: the detector is still called.
    EXPECT_EQ(detector.forced, (std::vector<Scene::ZoneTrigger*>{nullptr}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'HintVolume', which is not a zone trigger"));
}

TEST_F(BasicAITest, ZoneTriggersAreForcedByNameAndAStartAtAZoneWaypointForcesItsZone) {
    Behaviour(State::Patrol);
    auto& detector = enemy.AddComponent<FakeZoneDetector>();
    Engine::SceneObject& hall = world.CreateObject("Hall", nullptr, &scene);
    auto& zone = hall.AddComponent<Scene::ZoneTrigger>();
    // The waypoint sits on a child of the object with the ZoneTrigger, and a start there must lead
    // to that parent's zone.
    Engine::SceneObject& post = world.CreateObject("Post", &hall, &scene);
    post.AddComponent<Scene::ZoneWaypointData>();
    start.beginInTransform = &post;
    Build({});
    ai->SetZone(&zone);
    ai->StartAI(source.Token()).Forget();
    // A begin transform that is no waypoint forces no zone.
    start.beginInTransform = &eyes;
    ai->StartAI(source.Token()).Forget();
    // The first entry comes from SetZone(), the second from the start at the post, and the null
    // from the start at the eyes.
    EXPECT_EQ(detector.forced, (std::vector<Scene::ZoneTrigger*>{&zone, &zone, nullptr}));
    // A start without a zone is an ordinary case and logs no such error, unlike SetZone() with a
    // trigger of the wrong kind.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "not a zone trigger"));
}

TEST_F(BasicAITest, ARepeatedTablePairIsLoggedTheFirstKeptAndTheRestRegistered) {
    Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    Behaviour(State::Rest);
    auto& life = enemy.AddComponent<FakeKillable>();
    // The second row repeats the pair of the first with another target. The third comes after it,
    // so it works only if registration goes on past the repeat.
    Build({{State::Patrol, Transition::SeePlayer, State::FollowPlayer},
           {State::Patrol, Transition::SeePlayer, State::Rest},
           {State::FollowPlayer, Transition::EndState, State::Patrol}});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "repeats SeePlayer from Patrol; FollowPlayer is kept"));
    Start();
    sight.seen.Invoke();
    EXPECT_EQ(Current(), State::FollowPlayer);
    ai->EnemyBehaviour()->OnEndBehaviour().Invoke();
    EXPECT_EQ(Current(), State::Patrol);
    // The creation went on to the life: a death still stops the AI.
    life.killed.Invoke();
    EXPECT_FALSE(sight.looking);
}

TEST_F(BasicAITest, TheDisablerSwitchesTheAbilitiesOffAndOn) {
    Behaviour(State::Patrol);
    Build({});
    Start();
    disabler.DisableAI();
    EXPECT_FALSE(sight.looking || catcher.catching);
    // Read before EnableAI(), so the list holds only what switching off did: one finish and no new
    // begin.
    EXPECT_EQ(calls, (Lines{"Patrol finished"}));
    disabler.EnableAI();
    EXPECT_TRUE(sight.looking && catcher.catching);
}

// StunPlayer() completes at once and raises nothing; the test invokes the stun event itself.
class FakeTackleStun final : public Engine::Component, public Enemy::IEnemyTacklePlayer {
public:
    Engine::Event<> stun;
    Engine::Event<>& OnStun() override { return stun; }
    Engine::Task<> StunPlayer(Engine::Transform*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
};

TEST_F(BasicAITest, ATackleStunOfAChildSendsTheEnemyToPatrolOnceHoweverManyDaysItStarted) {
    Behaviour(State::Patrol);
    Behaviour(State::FollowPlayer);
    // Placed on a child, so the orchestrator has to look below its own object to find it.
    auto& stun = world.CreateObject("Tackle", &enemy, &scene).AddComponent<FakeTackleStun>();
    Build({{State::Patrol, Transition::SeePlayer, State::FollowPlayer}});
    Start();
    // Stopping and starting again gives a doubled subscription the chance to show.
    ai->StopAI();
    Start();
    sight.seen.Invoke();
    ASSERT_EQ(Current(), State::FollowPlayer);
    // Drops the calls of the sighting, so the list holds only those of the stun. A stun handled
    // twice would add lines beyond the one finish and one begin.
    calls.clear();
    stun.stun.Invoke();
    EXPECT_EQ(Current(), State::Patrol);
    EXPECT_EQ(calls, (Lines{"FollowPlayer finished", "Patrol begin"}));
}

}  // namespace
}  // namespace Zundrel::Game::IA::Testing
