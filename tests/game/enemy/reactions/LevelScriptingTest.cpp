/*
 * Tests the reactions that level events, animation clips, trigger volumes and interactions set off
 * on enemies and other characters. Small fakes take the place of the parts a reaction acts on;
 * they note calls as text lines or keep the last value set. A test sets the reaction's fields,
 * raises a checkable event or calls the reaction's entry point by hand, then compares the notes or
 * the changed state. Events are found by name in one provider, so reaction and test must use the
 * same name. Delayed changes need frames run through Seconds; the other reactions are checked
 * without running one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"
#include "game/enemy/ai/interface/IDestinationSettable.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/ai/interface/ITargetMasker.h"
#include "game/enemy/ai/reactions/AnimationEventReactions.h"
#include "game/enemy/ai/reactions/CheckableEventReactions.h"
#include "game/enemy/ai/reactions/TriggerReactions.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/enemy/core/AIFixture.h"
#include "tests/game/enemy/reactions/ReactionsFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Behaviour::State;
using IA::Testing::Lines;
using On = CheckableEventBinding::On;

// Keeps the calls in order in a list that the test owns. The pointer must be set before the first
// call, because neither method checks it for null.
class Enclosable final : public Engine::Component, public Abilities::IEnclosableEnemy {
public:
    Lines* lines = nullptr;
    void Enclose() override { lines->push_back("enclose"); }
    void CallToPosition(Engine::Vector3 p) override {
        // Only x is noted, cut to a whole number: the spot {7, 0, 0} becomes "call to 7". A wrong
        // y or z would not show here.
        lines->push_back("call to " + std::to_string(static_cast<int>(p.x)));
    }
};

class Masker final : public Engine::Component, public Abilities::ITargetMasker {
public:
    // Starts at 0, so "left alone" and "set" can be told apart only when the volume under test
    // sets another value, such as 3.
    int level = 0;
    int MaskTargetToLevel() const override { return level; }
    void SetMaskTargetToLevel(int value) override { level = value; }
};

// Repeats are noted too: a second begin without a stop in between adds a second line instead of
// being swallowed.
class NotingDetector final : public Interaction::EnemyInteractableDetectorBase {
public:
    Lines* lines = nullptr;
    void BeginAbility() override { lines->push_back("detector begin"); }
    void StopAbility() override { lines->push_back("detector stop"); }
};

// The two overloads leave different texts, so a test can tell a plain step on ("next step") from a
// jump to a given value ("step 3").
class Progressable final : public Engine::Component, public Behaviour::IProgressableBehaviour {
public:
    Lines* lines = nullptr;
    void Progress() override { lines->push_back("next step"); }
    void Progress(int value) override { lines->push_back("step " + std::to_string(value)); }
};

class Destinations final : public Engine::Component, public IDestinationSettable {
public:
    // Null means that no destination has been set yet. The transform belongs to its scene object,
    // not to this component.
    Engine::Transform* next = nullptr;
    void SetNextDestination(Engine::Transform* destination) override { next = destination; }
};

// The guard's orchestrator with a patrol and a chase, and the level's checkable events.
class LevelScriptingTest : public ::testing::Test, protected IA::Testing::AIWorld {
protected:
    // The states are registered before Build and Start, so a forced change has one state to leave
    // and one to enter. Several tests rely on the guard being in Patrol once this is done: the
    // first note they expect is "Patrol finished", or they check that Patrol is still current.
    LevelScriptingTest() {
        Behaviour(State::Patrol);
        Behaviour(State::FollowPlayer);
        Build({});
        Start();
    }

    // Creates the object dormant so that setUp fills the fields before the component wakes; a
    // component that looks up its event by name on waking would otherwise find the name empty.
    // RunStarts then runs the starts at once, so the caller gets a component that is already
    // listening. The reference is valid only while its object lives.
    template <class T>
    T& Add(const char* name, const std::function<void(T&)>& setUp) {
        Engine::SceneObject& object = world.CreateDormant(name, nullptr, scene);
        T& component = object.AddComponent<T>();
        setUp(component);
        world.Awaken(object);
        world.RunStarts();
        return component;
    }
    // Works for the achieve and the fail script alike, since both have the same fields. The delay
    // is in seconds of the fixture's time, and the wait also depends on the token provider, which
    // lets a test cut it short.
    template <class T>
    T& ForceEnd(float delay) {
        return Add<T>("Script", [&](T& c) {
            c.eventToCheckName = "DrawerOpened";
            c.ai = ai;
            c.changeToState = State::FollowPlayer;
            c.delay = delay;
            c.checkableEventsProvider = &checkables;
            c.timeAdapter = &time;
            c.ctProvider = &tokens;
        });
    }
    // The event is looked up anew at each call; this works because the provider gives back the
    // same event for the same name, with the scripts' handlers still on it.
    void Notify(On on) {
        auto drawer = checkables.GetCheckableEvent("DrawerOpened");
        if (on == On::Achieve) {
            drawer->Achieve();
        } else {
            drawer->Fail();
        }
    }
    // A frame counts as 0.1 s. Adding 0.5 rounds to the nearest frame, since the cast alone cuts
    // the fraction off and a product just under 3 would give 2: 0.3 s runs 3 frames, 2.0 s runs
    // 20.
    void Seconds(double s) { Frames(static_cast<int>(s * 10.0 + 0.5)); }

    // Scripts receive the addresses of these three, so an event raised or a token cancelled here
    // reaches them directly.
    CheckableEvents::CheckableEventsProvider checkables;
    Utils::Testing::FakeTimeAdapter time;
    Utils::Testing::FakeCancellationTokenProvider tokens;
};

// The second change goes from FollowPlayer to FollowPlayer: forcing the state that already runs
// still finishes it and begins it again, which is why two notifications give four notes.
const Lines kTwoChanges = {"Patrol finished", "FollowPlayer begin", "FollowPlayer finished",
                           "FollowPlayer begin"};

// In each pass the event is raised at 0 and 0.3 s with a delay of 1 s, so the changes are due at
// 1.0 and 1.3 s. The checks fall at 0.9 s (nothing), 1.1 s (one change, two notes) and 1.4 s (both
// changes, four notes).
TEST_F(LevelScriptingTest, EachNotificationForcesTheChangeAfterTheDelay) {
    for (const On on : {On::Achieve, On::Fail}) {
        SCOPED_TRACE(on == On::Achieve ? "achieve" : "fail");
        // The first pass leaves the guard in FollowPlayer. Going back to Patrol lets both passes
        // expect the same notes; calls is cleared afterwards so that this change is not counted.
        ai->ChangeBehaviour(State::Patrol);
        Engine::Component* script = nullptr;
        if (on == On::Achieve) {
            script = &ForceEnd<ForceEndBehaviourOnAchieveCheckableEvent>(1.0f);
        } else {
            script = &ForceEnd<ForceEndBehaviourOnFailCheckableEvent>(1.0f);
        }
        calls.clear();
        Notify(on == On::Achieve ? On::Fail : On::Achieve);  // the other notification is not heard
        Notify(on);
        Seconds(0.3);
        // Raised while the first wait is still running: it must start a wait of its own, neither
        // restarting nor replacing the first.
        Notify(on);
        Seconds(0.6);
        EXPECT_TRUE(calls.empty());
        Seconds(0.2);
        EXPECT_EQ(calls.size(), 2u);
        Seconds(0.3);
        EXPECT_EQ(calls, kTwoChanges) << "two notifications within the delay change twice";
        // The script must be gone before the next pass, where its notification is raised as the
        // one that should not be heard. The extra frame lets the destruction take effect.
        world.Destroy(script->gameObject());
        Frames(1);
    }
}

// Covers two ways for a wait to end early. First the token is cancelled during the only wait, and
// 2 s later, twice the delay, nothing has changed. Then two scripts hear one event and one of them
// is destroyed, so exactly one change may follow.
TEST_F(LevelScriptingTest, AWaitCutByTheGameTokenOrByTheScriptsEndChangesNothing) {
    ForceEnd<ForceEndBehaviourOnAchieveCheckableEvent>(1.0f);
    calls.clear();
    Notify(On::Achieve);
    tokens.CancelToken();
    Seconds(2.0);
    EXPECT_TRUE(calls.empty());

    // Without renewal the provider would keep giving out the cancelled token, and the first script
    // could not complete another wait in the second half.
    tokens.renewWhenCancelled = true;
    auto& second = ForceEnd<ForceEndBehaviourOnAchieveCheckableEvent>(1.0f);
    world.Destroy(second.gameObject());
    Notify(On::Achieve);  // both hear it: the second goes at the end of this frame, waiting
    Frames(1);
    Seconds(2.0);
    EXPECT_EQ(calls, (Lines{"Patrol finished", "FollowPlayer begin"}))
        << "only the first script, with a new token";
    // One handler left shows that the destroyed script took its own off the event and that the
    // first script still listens after its cut wait.
    EXPECT_EQ(checkables.GetCheckableEvent("DrawerOpened")->OnAchieve().Count(), 1u);
}

// The clip reaches the method by its name, so the string is part of what is tested: renaming the
// method breaks the call. No frame runs between the call and the check, so the change must happen
// inside it.
TEST_F(LevelScriptingTest, TheClipsForceEndBehaviourChangesAtOnce) {
    auto& bridge = Add<ForceEndBehaviourFromAnimationEvent>("Clip", [&](auto& c) {
        c.ai = ai;
        c.changeToState = State::FollowPlayer;
    });
    calls.clear();
    EXPECT_TRUE(bridge.CallMethod("ForceEndBehaviour", {}));
    EXPECT_EQ(Current(), State::FollowPlayer);
}

// The fake and the reaction share one object, and the reaction is given no reference to the enemy,
// so it has to find it there. "bell" and "Bell" are different events: of the three achieves only
// the last two are heard.
TEST_F(LevelScriptingTest, TheEnclosableEnemyIsCalledAtEveryAchieve) {
    Engine::SceneObject& spot = world.CreateObject("Spot", nullptr, &scene);
    spot.transform().SetPosition({7.0f, 0.0f, 0.0f});
    Lines heard;
    Engine::SceneObject& cell = world.CreateDormant("Cell", nullptr, scene);
    cell.AddComponent<Enclosable>().lines = &heard;
    auto& call = cell.AddComponent<CallEnemyToPositionOnAchieveCheckableEvent>();
    call.eventToCheckName = "Bell";
    call.OnCallGoToPosition = &spot;
    call.checkableEventsProvider = &checkables;
    world.Awaken(cell);
    world.RunStarts();
    checkables.GetCheckableEvent("bell")->Achieve();  // names are exact
    checkables.GetCheckableEvent("Bell")->Achieve();
    checkables.GetCheckableEvent("Bell")->Achieve();
    EXPECT_EQ(heard, (Lines{"call to 7", "call to 7"}));
}

// Goes through the real animation player down to a facade that notes requests. The first fail
// falls while the reaction is disabled and is lost; the two after it each give a request, although
// the first performance has not been finished.
TEST_F(LevelScriptingTest, TheAnimationPlayerListensOnlyWhileEnabled) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "Wave";
    Lines performed;
    Engine::SceneObject& cook = world.CreateObject("Cook", nullptr, &scene);
    auto& facade = cook.AddComponent<ReactionsTesting::PerformingFacade>();
    facade.lines = &performed;
    auto& player = cook.AddComponent<Behaviour::EnemyAnimatorAnimationPlayer>();
    player.animator = &cook;
    player.clips = {clip};
    auto& reaction = Add<Behaviour::PlayEnemyAnimatorAnimationOnFailCheckableEvent>("Greeting", [&](auto& c) {
        c.animatorAnimationPlayer = &player;
        c.checkableEventToCheck = "Lights";
        c.checkableEventsProvider = &checkables;
    });
    reaction.SetEnabled(false);
    checkables.GetCheckableEvent("Lights")->Fail();
    reaction.SetEnabled(true);
    EXPECT_TRUE(performed.empty()) << "a fail while disabled is not replayed";
    checkables.GetCheckableEvent("Lights")->Fail();
    checkables.GetCheckableEvent("Lights")->Fail();
    EXPECT_EQ(performed, (Lines{"perform Wave stay 0", "perform Wave stay 0"}));
}

// Two separate objects listen to two event names and act on one detector. Repeated achieves are
// passed on as they come, while the fail of "DoorsOff" must leave no note.
TEST_F(LevelScriptingTest, EveryAchieveStartsOrStopsTheDetectorAgain) {
    Lines heard;
    auto& detector = world.CreateObject("Eyes", nullptr, &scene).AddComponent<NotingDetector>();
    detector.lines = &heard;
    Add<Interaction::BeginInteractableDetectorOnAchieveCheckableEvent>("Begin", [&](auto& c) {
        c.eventToCheckName = "DoorsOn";
        c.enemyInteractableDetector = &detector;
        c.checkableEventsProvider = &checkables;
    });
    Add<Interaction::StopInteractableDetectorOnAchieveCheckableEvent>("Stop", [&](auto& c) {
        c.eventToCheckName = "DoorsOff";
        c.enemyInteractableDetector = &detector;
        c.checkableEventsProvider = &checkables;
    });
    checkables.GetCheckableEvent("DoorsOn")->Achieve();
    checkables.GetCheckableEvent("DoorsOn")->Achieve();
    checkables.GetCheckableEvent("DoorsOff")->Fail();
    checkables.GetCheckableEvent("DoorsOff")->Achieve();
    EXPECT_EQ(heard, (Lines{"detector begin", "detector begin", "detector stop"}));
}

// Two reactions share the event "Stove" but listen to different outcomes: achieve jumps to value
// 3, fail steps on by one. The object is woken by hand, without RunStarts, because the
// subscription has to exist before the start.
TEST_F(LevelScriptingTest, ProgressablesAreBoundFromCreationAndStepOnAtEveryNotification) {
    Lines heard;
    Engine::SceneObject& cook = world.CreateDormant("Cook", nullptr, scene);
    cook.AddComponent<Progressable>().lines = &heard;
    auto& next = cook.AddComponent<Behaviour::ProgressProgressableOnFailCheckableEvent>();
    next.eventToCheckName = "Stove";
    next.checkableEventsProvider = &checkables;
    auto& toValue = cook.AddComponent<Behaviour::ProgressProgressableToValueOnAnchieveCheckableEvent>();
    toValue.eventToCheckName = "Stove";
    toValue.progressValue = 3;
    toValue.checkableEventsProvider = &checkables;
    world.Awaken(cook);  // not started yet
    checkables.GetCheckableEvent("Stove")->Achieve();
    checkables.GetCheckableEvent("Stove")->Fail();
    checkables.GetCheckableEvent("Stove")->Achieve();
    EXPECT_EQ(heard, (Lines{"step 3", "next step", "step 3"}));
}

// The script is given the patrol directly, whereas the volume must find it on the body that
// enters. That is why the guard's collider changes nothing and the butler's collider moves the
// destination from pantry to garden.
TEST_F(LevelScriptingTest, TheCharactersPatrolIsPointedAtTheNewWaypointByEventAndByVolume) {
    Engine::SceneObject& character = world.CreateObject("Butler", nullptr, &scene);
    auto& patrol = character.AddComponent<Behaviour::NPCPatrolToSingleDestinationBehaviour>();
    auto& characterBody = character.AddComponent<Engine::BoxCollider>();
    auto& pantry = world.CreateObject("Pantry", nullptr, &scene).AddComponent<Scene::ZoneWaypointData>();
    auto& garden = world.CreateObject("Garden", nullptr, &scene).AddComponent<Scene::ZoneWaypointData>();
    Add<Behaviour::ChangeNPCPatrolDestinationOnFailCheckableEvent>("Script", [&](auto& c) {
        c.eventToCheckName = "Dinner";
        c.npcPatrol = &patrol;
        c.newWaypoint = &pantry;
        c.checkableEventsProvider = &checkables;
    });
    checkables.GetCheckableEvent("Dinner")->Achieve();
    EXPECT_EQ(patrol.WayPointDestination(), nullptr);
    checkables.GetCheckableEvent("Dinner")->Fail();
    EXPECT_EQ(patrol.WayPointDestination(), &pantry);

    auto& volume = world.CreateObject("GardenGate", nullptr, &scene)
                       .AddComponent<Behaviour::ChangeNPCPatrolDestinationOnTriggerEnter>();
    volume.newWaypoint = &garden;
    volume.OnTriggerEnter(enemy.AddComponent<Engine::BoxCollider>());
    EXPECT_EQ(patrol.WayPointDestination(), &pantry) << "the guard has no such patrol";
    volume.OnTriggerEnter(characterBody);
    EXPECT_EQ(patrol.WayPointDestination(), &garden);
}

// The trigger rows: each reacts only to bodies whose own object, and tag where one is named, fit.
TEST_F(LevelScriptingTest, TriggerRowsIgnoreBodiesWithTheWrongTagOrWithoutTheirComponent) {
    // The door is switched off here and the frame's collider below, so that a reaction that
    // switches them on can be seen.
    Engine::SceneObject& door = world.CreateObject("Door", nullptr, &scene);
    door.SetActive(false);
    auto& doorCollider = world.CreateObject("DoorFrame", nullptr, &scene).AddComponent<Engine::BoxCollider>();
    doorCollider.SetEnabled(false);
    Engine::SceneObject& kitchen = world.CreateObject("KitchenSpot", nullptr, &scene);

    enemy.tag = "Enemy";
    auto& guardBody = enemy.AddComponent<Engine::BoxCollider>();
    auto& masker = enemy.AddComponent<Masker>();
    auto& destinations = enemy.AddComponent<Destinations>();
    Lines heard;
    enemy.AddComponent<Enclosable>().lines = &heard;

    // The statue has the right tag but none of the components. It separates volumes that need only
    // a tag from those that also need something on the body: the tag fits the masker volume, yet
    // the level stays 0.
    Engine::SceneObject& statue = world.CreateObject("Statue", nullptr, &scene);
    statue.tag = "Enemy";
    auto& statueBody = statue.AddComponent<Engine::BoxCollider>();
    Engine::SceneObject& player = world.CreateObject("Player", nullptr, &scene);
    player.tag = "Player";
    auto& playerBody = player.AddComponent<Engine::BoxCollider>();

    Engine::SceneObject& volumes = world.CreateObject("Volumes", nullptr, &scene);
    auto& lamp = volumes.AddComponent<ActiveObjectOnEnemyTriggerEnter>();
    lamp.enemyTag = "Enemy";
    lamp.objectToActive = &door;
    auto& frame = volumes.AddComponent<EnableColliderOnTagTriggerEnter>();
    frame.tagToCheck = "Player";
    frame.colliderToEnable = &doorCollider;
    auto& shadow = volumes.AddComponent<Behaviour::ChangeTargetMaskerValueOnTriggerEnter>();
    shadow.checkTag = "Enemy";
    shadow.newMaskerValue = 3;
    auto& next = volumes.AddComponent<EnemySetNewDestinationOnTriggerEnter>();
    next.nextDestination = &kitchen;
    auto& begin = volumes.AddComponent<ChangeTransformWhereBeginOnTriggerEnter>();
    begin.newBeginInTransform = &kitchen;
    auto& cage = volumes.AddComponent<EnemyEncloserOnTriggerEnter>();
    auto& blind = volumes.AddComponent<EnemyBlindOnTriggerEnter>();
    std::vector<Engine::Component*> all = {&lamp, &frame, &shadow, &next, &begin, &cage, &blind};

    sight.looking = true;
    // The bodies that should mostly be ignored go first, while the state is untouched. If the
    // guard went first, its effects would hide a wrong reaction to the other two.
    for (Engine::Collider* body : std::vector<Engine::Collider*>{&statueBody, &playerBody}) {
        for (Engine::Component* volume : all) {
            volume->OnTriggerEnter(*body);
        }
    }
    EXPECT_FALSE(door.activeSelf()) << "a body tagged like the enemy but without an AI";
    EXPECT_TRUE(doorCollider.enabled()) << "any body with the tag";
    EXPECT_EQ(masker.level, 0);
    EXPECT_EQ(destinations.next, nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sight.looking) << "the player has no AI to blind";

    for (Engine::Component* volume : all) {
        volume->OnTriggerEnter(guardBody);
    }
    EXPECT_TRUE(door.activeSelf());
    EXPECT_EQ(masker.level, 3);
    EXPECT_EQ(destinations.next, &kitchen.transform());
    EXPECT_EQ(start.BeginInTransform(), &kitchen.transform());
    EXPECT_EQ(heard, (Lines{"enclose"}));
    EXPECT_FALSE(sight.looking);
    // Being blinded, enclosed or given a new destination must not by itself change the running
    // behaviour.
    EXPECT_EQ(Current(), State::Patrol);
}

// No visibility is set on the reaction, so its default value is what hides the target. The task
// must be complete on return, as no frame runs that could finish it later.
TEST_F(LevelScriptingTest, AnInteractionSetsTheTargetsVisibilityAndEndsAtOnce) {
    Engine::SceneObject& body = world.CreateObject("PlayerTarget", nullptr, &scene);
    auto& target = body.AddComponent<TargetBehaviour>();
    auto& reaction =
        world.CreateObject("Curtain", nullptr, &scene).AddComponent<SetTargetVisibleOnInteract>();
    reaction.targetBehaviour = &target;
    Engine::Task<> done = reaction.DoOnInteract({});
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FALSE(target.IsVisible());
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
