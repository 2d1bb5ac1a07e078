/*
 * Checks components that change the scene when a named event is achieved or fails. The usual path
 * is that a helper adds the component to a sleeping object, sets the provider and event name, and
 * wakes it, after which Achieve or Fail raises the event and the test reads the changed object.
 * The fixture's event provider is shared by everything in a test, so equal names reach several
 * listeners until Reset drops the events. Steps of 0.1 s let objects start, pending destruction
 * happen and delays run out. A derived fixture repeats this for renderer materials, where the
 * renderer must be on the object before it wakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "game/world/reactions/BehaviourReactions.h"
#include "game/world/reactions/InteractableReactions.h"
#include "game/world/reactions/LookReactions.h"
#include "game/world/reactions/ObjectSwitchReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::FakeBehaviour;
using Testing::FakeInteractable;
using Testing::FakeInteractableHud;
using Testing::Lines;

class CheckableReactionsTest : public Testing::WorldFixture {
protected:
    // A reaction on its own object, given the provider and the event name before it wakes.
    template <class T>
    T& Reaction(const char* name, const std::string& eventName, const std::function<void(T&)>& setUp = {}) {
        Engine::SceneObject& object = Dormant(name);
        T& reaction = object.AddComponent<T>();
        reaction.checkableEventsProvider = &events;
        reaction.eventToCheckName = eventName;
        // The callback runs after the event name is set and before the object wakes, so it is the
        // place for fields that the component reads while waking or subscribing. Fields read only
        // when the event arrives can also be set on the returned reference.
        if (setUp) {
            setUp(reaction);
        }
        Live(object);
        return reaction;
    }
    Engine::SceneObject& Prop(const char* name, bool active) {
        Engine::SceneObject& prop = Object(name);
        prop.SetActive(active);
        return prop;
    }
    // Counts each object's own active flag, so an inactive parent would not lower the result.
    int ActiveCount(const std::vector<Engine::SceneObject*>& objects) const {
        int count = 0;
        for (const Engine::SceneObject* object : objects) {
            count += object->activeSelf() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CheckableReactionsTest, AListenerIgnoresThePresentStateAndReactsToEveryCall) {
    Engine::SceneObject& lamp = Prop("Lamp", false);
    Achieve("PowerOn");
    auto& toggle = Reaction<ActiveObjectsOnAchieveCheckableEvent>("Switch", "PowerOn");
    // Filled after the component woke, which works because the list is read when the event
    // arrives.
    toggle.objectsToActive = {&lamp};
    Frames(1);
    EXPECT_FALSE(lamp.activeSelf()) << "achieved before the listener started";
    Achieve("PowerOn");
    EXPECT_TRUE(lamp.activeSelf());
    Achieve("PowerOn");
    EXPECT_FALSE(lamp.activeSelf()) << "the second call toggles it off again";

    // With the flag off, two calls give on and on, where the toggling above gave on and then off.
    toggle.disactiveIfActived = false;
    Achieve("PowerOn");
    Achieve("PowerOn");
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(CheckableReactionsTest, AFailThatWasNeverAchievedStillRunsTheFailHandler) {
    Engine::SceneObject& door = Prop("Door", true);
    Reaction<ActiveOrUnactiveOnAchieveOrFailCheckableEvent>("Gate", "Opened",
                                                            [&](auto& r) { r.objectToActive = &door; });
    Frames(1);
    // Nothing has achieved this event before, so the handler must not depend on an earlier
    // success. The door starts active, which makes the change visible.
    Fail("Opened");
    EXPECT_FALSE(door.activeSelf());
    Achieve("Opened");
    EXPECT_TRUE(door.activeSelf());
}

TEST_F(CheckableReactionsTest, AListenerDestroyedAfterAResetLeavesTheOldEventAndTheProviderAlone) {
    Engine::SceneObject& lamp = Prop("Lamp", false);
    auto& reaction = Reaction<ActiveObjectOnAchieveCheckableEvent>(
        "Switch", "PowerOn", [&](auto& r) { r.objectToActive = &lamp; });
    Frames(1);
    // Holding the event keeps it alive after Reset has dropped it from the provider. It is the
    // very object the listener subscribed to, so its handler count shows whether that subscription
    // was removed.
    auto oldEvent = events.GetCheckableEvent("PowerOn");
    events.Reset();
    int created = 0;
    // Attached after Reset, so the counter sees only events added from here on. A listener that
    // looked its event up by name while being destroyed would create a new one, and its handler
    // would stay on the old one.
    events.OnAddCheckableEvent().Add([&](const std::string&) { ++created; });
    world.Destroy(reaction.gameObject());
    // Destroy takes effect during a step, so the old event may be raised only after this one.
    Frames(1);
    oldEvent->Achieve();  // a holder of the old event raises it after the listener is gone
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_EQ(oldEvent->OnAchieve().Count(), 0u);
    EXPECT_EQ(created, 0) << "no fresh event made just to unsubscribe";
}

TEST_F(CheckableReactionsTest, ListMembersBoundToEnablingListenOnlyWhileEnabled) {
    Engine::SceneObject& crate = Prop("Crate", false);
    auto& reaction = Reaction<ActiveObjectsFromListOnAchieveCheckableEvent>(
        "Spawner", "Open", [&](auto& r) { r.objectsToActive = {&crate}; });
    // No step runs in this test, so subscribing has to follow the enabled switch directly. The
    // crate must stay off for the first call and come on for the second, once the component is
    // enabled again.
    reaction.SetEnabled(false);
    Achieve("Open");
    EXPECT_FALSE(crate.activeSelf());
    reaction.SetEnabled(true);
    Achieve("Open");
    EXPECT_TRUE(crate.activeSelf());
}

TEST_F(CheckableReactionsTest, TheRandomMemberActivatesOneMoreThanItsMaximumAndNothingAtStart) {
    Engine::Random::InitState(7);
    std::vector<Engine::SceneObject*> boxes;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        boxes.push_back(&Prop(name, false));
    }
    Engine::SceneObject& inside = Prop("Inside", false);
    // The child's own flag starts off. It must end up equal to that of box A, whether or not the
    // draw picks A.
    inside.transform().SetParent(&boxes[0]->transform());
    auto& reaction =
        Reaction<ActiveRandomObjectFromListOnAchieveCheckableEvent>("Prizes", "Win", [&](auto& r) {
            r.maximumElementsToActivate = 2;
            r.objects.assign(boxes.begin(), boxes.end());
        });
    Frames(1);
    EXPECT_EQ(ActiveCount(boxes), 0) << "the base's start is not run";
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i) {
        Achieve("Win");
        counts.push_back(ActiveCount(boxes));
    }
    // With a maximum of 2, the calls bring the total to 1, 2 and then 3, and further calls change
    // nothing. Three of the five boxes have left the list by then, so two remain.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_EQ(reaction.objects.size(), 2u) << "the chosen ones leave the list";
    EXPECT_EQ(inside.activeSelf(), boxes[0]->activeSelf()) << "children come on with their object";

    reaction.objects.clear();
    // The counter is set back so that the limit cannot end the call before it reaches the empty
    // list.
    reaction.currentActivatedEleements = 0;
    Achieve("Win");  // an empty list does nothing
}

TEST_F(CheckableReactionsTest, TheRandomListMemberWaitsGameTimeAndUsesUpItsList) {
    Engine::Random::InitState(11);
    Utils::Testing::FakeTimeAdapter time;
    std::vector<Engine::SceneObject*> lamps = {&Prop("L1", true), &Prop("L2", false), &Prop("L3", true),
                                               &Prop("L4", false)};
    auto& reaction =
        Reaction<ActiveRandomObjectsFromListOnAchieveCheckableEvent>("Lights", "Dark", [&](auto& r) {
            r.objectsToActive.assign(lamps.begin(), lamps.end());
            r.desiredObjects = 3;
            // Lamps already lit count towards the goal. Three are wanted and L1 and L3 are on, so
            // 3 - 2 = 1 more has to come on.
            r.considerObjectsAlreadyActivated = true;
            r.timeAdapter = &time;
        });
    Frames(1);
    Achieve("Dark");
    Frames(4);
    EXPECT_EQ(ActiveCount(lamps), 2);
    world.clock.timeScale = 0.0f;  // paused: the wait stands still
    Frames(10);
    EXPECT_EQ(ActiveCount(lamps), 2);
    world.clock.timeScale = 1.0f;
    // Only unpaused time counts: 0.4 s before the pause and 0.2 s after it make 0.6 s, by which
    // the wait is over. The ten paused steps add nothing.
    Frames(2);
    EXPECT_EQ(ActiveCount(lamps), 3);
    // The two lamps that were already lit leave the list together with the chosen one, so one of
    // four remains. The reduced goal of 1 is kept as well, and the next call starts from both.
    EXPECT_EQ(reaction.objectsToActive.size(), 1u);
    EXPECT_EQ(reaction.desiredObjects, 1);

    Achieve("Dark");  // works on what is left: one more wanted, one left
    Frames(6);
    EXPECT_EQ(ActiveCount(lamps), 4);
    EXPECT_TRUE(reaction.objectsToActive.empty());
}

TEST_F(CheckableReactionsTest, AnInteractableIsSwitchedWithItsColliderAndMarkerUnderTheTwoSwitches) {
    struct Case {
        const char* label;
        bool achieveEnabled, failEnabled;
        bool afterAchieve, afterFail;
    };
    // Achieving switches off here because activeOnAchieve is false, and failing switches back on.
    // A disabled handler leaves the state as it was: without the fail handler the chest stays off,
    // and without the achieve handler it is on throughout.
    const Case cases[] = {
        {"both handlers", true, true, false, true},
        {"no fail handler", true, false, false, false},
        {"no achieve handler", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Objects of earlier passes stay in the world. Dropping the events leaves their reactions
        // tied to the old ones, so this pass drives only its own chest.
        events.Reset();
        Engine::SceneObject& chest = Object("Chest");
        auto& interactable = chest.AddComponent<FakeInteractable>();
        auto& collider = chest.AddComponent<Engine::BoxCollider>();
        // The marker is a child with its own collider, which has to follow the chest so that both
        // can be hit, or neither.
        Engine::SceneObject& marker = Object("Marker", &chest);
        auto& markerCollider = marker.AddComponent<Engine::SphereCollider>();
        marker.AddComponent<FakeInteractableHud>();
        Reaction<ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent>("Lock", "Locked", [&](auto& r) {
            r.interactable = &chest;
            r.activeOnAchieve = false;
            r.achieveEnabled = c.achieveEnabled;
            r.failEnabled = c.failEnabled;
        });
        Frames(1);
        Achieve("Locked");
        EXPECT_EQ(interactable.enabled, c.afterAchieve);
        EXPECT_EQ(collider.enabled(), c.afterAchieve);
        EXPECT_EQ(markerCollider.enabled(), c.afterAchieve);
        Fail("Locked");
        EXPECT_EQ(interactable.enabled, c.afterFail);
        EXPECT_EQ(markerCollider.enabled(), c.afterFail);
    }
}

TEST_F(CheckableReactionsTest, ColliderRendererAndCarveFollowTheirEvent) {
    Engine::SceneObject& board = Object("Board");
    auto& collider = board.AddComponent<Engine::BoxCollider>();
    auto& body = board.AddComponent<Engine::Rigidbody>();
    auto& renderer = board.AddComponent<Engine::MeshRenderer>();
    auto& obstacle = board.AddComponent<Engine::NavMeshObstacle>();
    Reaction<DisableColliderOnAchieveCheckableEvent>("A", "Broken",
                                                     [&](auto& r) { r.colliderToDisable = &collider; });
    Reaction<EnableRendererOnAchieveCheckableEvent>("B", "Shown",
                                                    [&](auto& r) { r.meshRenderer = &renderer; });
    Reaction<EnableOrDisableCarveOnAchieveOrFailCheckableEvent>("C", "Blocked",
                                                                [&](auto& r) { r.obstacle = &obstacle; });
    Frames(1);
    Achieve("Broken");
    EXPECT_FALSE(collider.enabled());
    // The body goes kinematic along with the disabled collider. A dynamic body would otherwise
    // fall through the floor once nothing holds it up.
    EXPECT_TRUE(body.isKinematic);
    Fail("Shown");  // the renderer member listens to failure although its name says achieve
    EXPECT_FALSE(renderer.enabled());
    Achieve("Shown");
    EXPECT_TRUE(renderer.enabled());
    Achieve("Blocked");
    EXPECT_TRUE(obstacle.carving);
    Fail("Blocked");
    EXPECT_FALSE(obstacle.carving);
}

TEST_F(CheckableReactionsTest, SwitchSceneObjectLogsAndFlipsOnlyWhenAlwaysSwitching) {
    Engine::SceneObject& panel = Prop("Panel", false);
    auto& reaction = Reaction<SwitchSceneObjectOnAchieveOrFailCheckableEvent>(
        "Switch", "DrawerOpened", [&](auto& r) { r.objectToSwitchActiveState = &panel; });
    Frames(1);
    Achieve("DrawerOpened");
    Achieve("DrawerOpened");
    // Two achievements leave the panel on, so without alwaysSwitchActiveState the event sets a
    // fixed state and does not flip it.
    EXPECT_TRUE(panel.activeSelf());
    Fail("DrawerOpened");
    EXPECT_FALSE(panel.activeSelf());
    reaction.alwaysSwitchActiveState = true;
    // A second failure would keep the panel off under the fixed rule. With flipping turned on, the
    // same event turns it from off to on.
    Fail("DrawerOpened");
    EXPECT_TRUE(panel.activeSelf());
    // Four events give four lines, so the second achievement is logged although it changed nothing
    // on the panel.
    EXPECT_EQ(LogLines(),
              (Lines{"Event checkable DrawerOpened achieved!", "Event checkable DrawerOpened achieved!",
                     "Event checkable DrawerOpened failed!", "Event checkable DrawerOpened failed!"}));
}

TEST_F(CheckableReactionsTest, OwnObjectBehavioursAreDrivenAndSkippedWhenMissing) {
    Engine::SceneObject& machine = Dormant("Machine");
    machine.AddComponent<FakeBehaviour>().lines = &lines;
    // The template parameter keeps the concrete component type in the result, which is what allows
    // valueToSet to be set on the returned reference.
    auto add = [&]<class T>(T& reaction, const char* eventName) -> T& {
        reaction.checkableEventsProvider = &events;
        reaction.eventToCheckName = eventName;
        return reaction;
    };
    add(machine.AddComponent<BeginEnvironmentBehaviourOnAchieveCheckableEvent>(), "Start");
    add(machine.AddComponent<StopEnvironmentBehaviourOnAchieveCheckableEvent>(), "Stop");
    add(machine.AddComponent<SetFloatOnAchieveCheckableEvent>(), "Faster").valueToSet = 5.0f;
    add(machine.AddComponent<CancelCancellableSequenceOnAchieveCheckableEvent>(), "Cancel");
    Live(machine);
    // This object has no behaviour to drive and shares the Start event with the machine. The call
    // must pass over it quietly, so begin appears once in the expected lines.
    Reaction<BeginEnvironmentBehaviourOnAchieveCheckableEvent>("Empty", "Start");
    Frames(1);
    for (const char* name : {"Start", "Faster", "Cancel", "Stop"}) {
        Achieve(name);
    }
    EXPECT_EQ(lines, (Lines{"begin", "float 5", "cancel", "stop"}));
}

TEST_F(CheckableReactionsTest, ParticlesPlayFromTheStartOfAGameStopAtItsEndAndForgetTheRestarterWhenGone) {
    Game::Testing::FakeGameRestarter restarter;
    Engine::SceneObject& smoke = Object("Smoke");
    auto& ps = smoke.AddComponent<Engine::ParticleEffect>();
    ps.playOnAwake = false;
    // The component joined a live object before playOnAwake was cleared, so this ends any playback
    // that may already have begun.
    ps.Stop();
    auto& reaction = Reaction<PlayParticleSystemOnAchieveCheckableEvent>("Chimney", "Fire", [&](auto& r) {
        r.ps = &ps;
        // Listening now waits for the restarter's start signal. That is why the first Fire has no
        // effect and the one after StartGame does.
        r.subscribeFromStart = false;
        r.gameRestarter = &restarter;
    });
    Frames(1);
    Achieve("Fire");
    EXPECT_FALSE(ps.isPlaying()) << "not listening before a game starts";
    restarter.StartGame();
    Achieve("Fire");
    EXPECT_TRUE(ps.isPlaying());
    restarter.EndGame();
    EXPECT_FALSE(ps.isPlaying());

    world.Destroy(reaction.gameObject());
    Frames(1);
    // Both restarter signals must be free of handlers once the component is gone, since a handler
    // left behind would be called on a destroyed object.
    EXPECT_EQ(restarter.onStartGame.Count(), 0u);
    EXPECT_EQ(restarter.onEndGame.Count(), 0u);
    restarter.StartGame();  // would reach into the destroyed component
}

TEST_F(CheckableReactionsTest, EmissionFlipsAtEveryAchieveAndFail) {
    Engine::SceneObject& steam = Object("Steam");
    auto& ps = steam.AddComponent<Engine::ParticleEffect>();
    Reaction<EmitParticleSystemOnAchieveOrFailCheckableEvent>("Valve", "Open", [&](auto& r) { r.ps = &ps; });
    Frames(1);
    Achieve("Open");
    // Emission begins switched on, so the three events give off, on, off. Achieve and Fail do the
    // same flip, and neither stands for a fixed state.
    EXPECT_FALSE(ps.emissionEnabled);
    Achieve("Open");
    EXPECT_TRUE(ps.emissionEnabled);
    Fail("Open");
    EXPECT_FALSE(ps.emissionEnabled);
}

TEST_F(CheckableReactionsTest, APersistentMemberHearsOnlyThePersistentFlags) {
    CheckableEvents::PersistentCheckableEventsProvider persistent;
    Engine::SceneObject& trophy = Prop("Trophy", false);
    Engine::SceneObject& object = Dormant("Shelf");
    auto& reaction = object.AddComponent<ActiveOrUnactiveObjectsOnAchieveOrFailPersistentCheckableEvent>();
    // This component reads a separate provider field, so it is set up by hand instead of through
    // the Reaction helper.
    reaction.persistentCheckableEventsProvider = &persistent;
    reaction.eventToCheckName = "Finished";
    reaction.objectsToActive = {&trophy};
    Live(object);
    Frames(1);
    // Raises the same name on the ordinary provider. The trophy must stay off, because equal names
    // in two providers are separate events.
    Achieve("Finished");
    EXPECT_FALSE(trophy.activeSelf());
    persistent.GetCheckableEvent("Finished")->Achieve();
    EXPECT_TRUE(trophy.activeSelf());
}

// Adds materials and a clock to the parent fixture. Its helper attaches the component to an object
// the test supplies, because the renderer has to be there first. Materials are compared by
// pointer, so their names do not affect the checks.
class MaterialReactionsTest : public CheckableReactionsTest {
protected:
    std::shared_ptr<Engine::Material> Material(const char* name) {
        auto material = std::make_shared<Engine::Material>();
        material->name = name;
        return material;
    }
    template <class T>
    T& ChangeMaterial(Engine::SceneObject& object, const std::string& eventName) {
        auto& reaction = object.AddComponent<T>();
        reaction.checkableEventsProvider = &events;
        reaction.timeAdapter = &time;
        reaction.eventToCheckName = eventName;
        reaction.changeMaterial = rusty;
        return reaction;
    }

    Utils::Testing::FakeTimeAdapter time;
    std::shared_ptr<Engine::Material> clean = Material("Clean");
    std::shared_ptr<Engine::Material> rusty = Material("Rusty");
};

TEST_F(MaterialReactionsTest, OnlyTheSkinnedMemberReactsAtCreationToAnEventAlreadyAchieved) {
    // Raised before either component exists. The skinned one must look at the present state on
    // waking, while the other waits for the next call.
    Achieve("Old");
    Engine::SceneObject& pipe = Dormant("Pipe");
    auto& mesh = pipe.AddComponent<Engine::MeshRenderer>();
    mesh.sharedMaterials = {clean};
    ChangeMaterial<ChangeMaterialOnAchieveCheckableEvent>(pipe, "Old");
    Engine::SceneObject& body = Dormant("Body");
    auto& skin = body.AddComponent<Engine::SkinnedMeshRenderer>();
    skin.sharedMaterials = {clean};
    ChangeMaterial<ChangeMaterialSkinRendererOnAchieveCheckableEvent>(body, "Old");
    Live(pipe);
    Live(body);
    Frames(1);
    EXPECT_EQ(mesh.sharedMaterials.front(), clean);
    EXPECT_EQ(skin.sharedMaterials.front(), rusty);
    Achieve("Old");
    Frames(1);
    EXPECT_EQ(mesh.sharedMaterials.front(), rusty);
}

TEST_F(MaterialReactionsTest, ARetargetedMemberListensOnceToItsNewEventAfterItsDelay) {
    Engine::SceneObject& wall = Dormant("Wall");
    auto& mesh = wall.AddComponent<Engine::MeshRenderer>();
    mesh.sharedMaterials = {clean};
    auto& reaction = ChangeMaterial<ChangeMaterialOnAchieveCheckableEvent>(wall, "First");
    reaction.delay = 0.25f;  // 250 ms
    Interaction::IAchieveEventConfigurable& configurable = reaction;
    // Renaming before the object wakes means that there is no subscription to First to undo. The
    // handler count of 1 on Second, read before a step has run, shows that waking subscribes
    // exactly once.
    configurable.SetEventToAchieveName("Second");  // before its creation step
    Live(wall);
    EXPECT_EQ(events.GetCheckableEvent("Second")->OnAchieve().Count(), 1u);
    Achieve("First");
    // Half a second is longer than the 0.25 s delay, so a change wrongly started by First would
    // have shown by now.
    Frames(5);
    EXPECT_EQ(mesh.sharedMaterials.front(), clean);
    Achieve("Second");
    Frames(2);
    EXPECT_EQ(mesh.sharedMaterials.front(), clean) << "still waiting its delay";
    // The delay ends between steps: 0.2 s have passed after two of them and 0.3 s after this one.
    Frames(1);
    EXPECT_EQ(mesh.sharedMaterials.front(), rusty);
    EXPECT_TRUE(log.Contains("Event checkable Second achieved!"));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
