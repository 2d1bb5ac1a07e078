/*
 * Puts reactions to named events on objects in a small scene and checks what they do to
 * interactables, broken pieces, meshes, doors, selection and a timed playable. The tests fill in a
 * component's fields first, then run a frame or awaken the object, and then notify an event or
 * call the component directly. Reactions made through Add share the fixture's `events` provider,
 * so a name given to a component and the same name passed to Achieve or Fail reach the same flag.
 * Results are read back from the objects, from the flags, or from the `lines` that the fixture's
 * handlers write.
 */
#include "game/interaction/reactions/checkable/CheckableEventReactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/flow/interface/IReplaceable.h"
#include "game/interaction/interface/IAchieveEventConfigurable.h"
#include "game/interaction/reactions/checkable/PlayPlayableOnAchieveCheckableEvent.h"
#include "game/interaction/selection/Selectable.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/flow/loop/LoopFakes.h"
#include "tests/game/interaction/reactions/checkable/CheckableReactionsFixture.h"
#include "tests/game/player/FakePlayer.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

class CheckableEventReactionsTest : public ::testing::Test, protected Testing::CheckableReactionsWorld {
protected:
    // The provider is assigned after AddComponent has returned, so nothing that runs inside that
    // call on a live object can see it yet. That is why callers set the remaining fields next and
    // run a frame before they notify an event.
    template <class T>
    T& Add(Engine::SceneObject& object) {
        auto& reaction = object.AddComponent<T>();
        reaction.checkableEventsProvider = &events;
        return reaction;
    }
    // A piece under `parent`, held still, with or without a body.
    Engine::SceneObject& Piece(const char* name, Engine::SceneObject& parent, bool withBody) {
        // The starting state is the opposite of what a release leaves behind: collider off and
        // body kinematic. A test can therefore tell a released piece from an untouched one by
        // these two values. The local offset of 1 on x shows whether the world position survives
        // when the piece is detached.
        Engine::SceneObject& piece = Object(name, &parent);
        piece.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        auto& collider = piece.AddComponent<Engine::BoxCollider>();
        collider.SetEnabled(false);
        if (withBody) {
            piece.AddComponent<Engine::Rigidbody>().isKinematic = true;
        }
        return piece;
    }

    // Built after the base class, so the inherited `world` already exists here, and destroyed
    // before it.
    Engine::PhysicsWorld physics{world};
};

TEST_F(CheckableEventReactionsTest, EveryAchieveOrFailOfTheEventInteractsAgain) {
    Engine::SceneObject& object = InteractableObject("Lamp");
    auto& onAchieve = Add<InteractOnAchieveCheckableEvent>(object);
    onAchieve.eventToCheckName = "Power";
    onAchieve.ctProvider = &tokens;
    auto& onFail = Add<InteractOnFailCheckableEvent>(object);
    onFail.eventToCheckName = "Fuse";
    onFail.ctProvider = &tokens;
    Frames(1);

    Achieve("Power");
    // Achieving an event that is already achieved still notifies its handlers. Two achieves of
    // Power and one fail of Fuse therefore add up to the three interactions expected below.
    Achieve("Power");
    Fail("Fuse");

    EXPECT_EQ(Interactions(), (Lines{"interact", "interact", "interact"}));
    EXPECT_TRUE(log.Contains("Event checkable Fuse achieved!"));
}

TEST_F(CheckableEventReactionsTest, BreakingReleasesThePiecesWithBodiesAndHidesTheBrokenObject) {
    Engine::SceneObject& vase = InteractableObject("Vase");
    Engine::SceneObject& shard = Piece("Shard", vase, true);
    Engine::SceneObject& decoration = Piece("Decoration", vase, false);
    Engine::SceneObject& dust = Object("Dust");
    // Starts hidden, while `whole` starts active, so both switches show as a change after the
    // break.
    dust.SetActive(false);
    Engine::SceneObject& whole = Object("Whole");
    auto& breaking = Add<BreakOnAchieveCheckableEvent>(vase);
    breaking.eventToCheckName = "Hit";
    // Listing a piece is not enough to release it: both are named here, and only the one with a
    // Rigidbody is detached.
    breaking.break_pieces = {&shard, &decoration};
    breaking.objectToEnable = &dust;
    breaking.objectToDisable = &whole;
    breaking.disableInteraction = true;
    breaking.disableOnBreak = true;
    // Moved once the pieces are its children, so the shard's world position becomes (0, 2, 0) +
    // (1, 0, 0) = (1, 2, 0). The check after the break expects the same value, which means that
    // detaching keeps the world position and not the local one.
    vase.transform().SetPosition({0.0f, 2.0f, 0.0f});
    Frames(1);

    Achieve("Hit");

    EXPECT_EQ(shard.transform().parent(), nullptr) << "detached to the scene root";
    // The vase is inactive by now, and a child of it would be inactive in the hierarchy too, so
    // this fails if the shard was not detached.
    EXPECT_TRUE(shard.activeInHierarchy()) << "the piece stays in the level when its vase goes";
    EXPECT_FALSE(shard.GetComponent<Engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(shard.GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_EQ(shard.transform().position(), (Engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(decoration.transform().parent(), &vase.transform()) << "no body: left untouched";
    EXPECT_FALSE(decoration.GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_TRUE(dust.activeSelf());
    EXPECT_FALSE(whole.activeSelf());
    EXPECT_FALSE(interactable->Enabled());
    EXPECT_FALSE(vase.activeSelf());
}

TEST_F(CheckableEventReactionsTest, PiecesSearchedInTheHierarchyAreItsActiveObjectsOnly) {
    Engine::SceneObject& vase = Object("Vase");
    Engine::SceneObject& shard = Piece("Shard", vase, true);
    Engine::SceneObject& hidden = Piece("Hidden", vase, true);
    // The hidden piece has a body just like the shard, so being inactive is the one thing that can
    // keep it from being released.
    hidden.SetActive(false);
    auto& breaking = Add<BreakOnAchieveCheckableEvent>(vase);
    breaking.eventToCheckName = "Hit";
    // `break_pieces` stays empty in this test, so the shard can only have been found by the
    // search.
    breaking.searchPiecesInChild = true;
    Frames(1);

    Achieve("Hit");

    EXPECT_EQ(shard.transform().parent(), nullptr);
    EXPECT_EQ(hidden.transform().parent(), &vase.transform());
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(CheckableEventReactionsTest, ADestroyedReactionIsNotReachedByLaterAchieves) {
    Engine::SceneObject& vase = Object("Vase");
    Engine::SceneObject& mesh = Object("Mesh");
    // The filter sits on an object of its own, which outlives the vase and can still be inspected
    // after the reactions are gone.
    auto& filter = mesh.AddComponent<Engine::MeshFilter>();
    auto& breaking = Add<BreakOnAchieveCheckableEvent>(vase);
    breaking.eventToCheckName = "Hit";
    auto& replace = Add<ReplaceMeshInObjectOnAchieveCheckableEvent>(vase);
    replace.eventToCheckName = "Hit";
    replace.target = &mesh;
    replace.filter = &filter;
    replace.newMesh = std::make_shared<Engine::Mesh>();
    Frames(1);
    // Destroyed after a frame has run, so the reactions had their chance to attach to the event
    // first.
    world.DestroyImmediate(vase);

    Achieve("Hit");

    EXPECT_EQ(filter.sharedMesh, nullptr);
    // Two reactions listened to Hit, and both have to take their handlers away when they are
    // destroyed. The provider belongs to the fixture and lives on, so a handler left behind would
    // be called on a dead component.
    EXPECT_EQ(events.GetCheckableEvent("Hit")->OnAchieve().Count(), 0u);
}

class FakeReplaceable final : public Engine::Component, public Items::IReplaceable {
public:
    // A count rather than a flag, so that a second achieve can be told apart from the first.
    int replaced = 0;
    void Replace() override { ++replaced; }
    void Restore() override {}
};

TEST_F(CheckableEventReactionsTest, MeshesAreSwappedAtEveryAchieveWhenTheirTargetIsSet) {
    Engine::SceneObject& owner = Object("Owner");
    Engine::SceneObject& cup = Object("Cup");
    auto& filter = cup.AddComponent<Engine::MeshFilter>();
    auto& replaceable = cup.AddComponent<FakeReplaceable>();
    auto cracked = std::make_shared<Engine::Mesh>();
    auto& inObject = Add<ReplaceMeshInObjectOnAchieveCheckableEvent>(owner);
    inObject.eventToCheckName = "Crack";
    inObject.target = &cup;
    inObject.filter = &filter;
    inObject.newMesh = cracked;
    auto& byReplaceable = Add<ReplaceMeshOnAchieveCheckableEvent>(owner);
    byReplaceable.eventToCheckName = "Crack";
    byReplaceable.target = &cup;
    // This one keeps its target unset. An achieve has to pass over it without effect and without
    // stopping the other two reactions.
    auto& withoutTarget = Add<ReplaceMeshOnAchieveCheckableEvent>(owner);
    withoutTarget.eventToCheckName = "Crack";
    Frames(1);

    Achieve("Crack");
    Achieve("Crack");

    EXPECT_EQ(filter.sharedMesh, cracked);
    // Two achieves times one reaction with a target gives 2. The mesh check above cannot show the
    // repetition, because assigning `cracked` a second time leaves the same value.
    EXPECT_EQ(replaceable.replaced, 2);
}

TEST_F(CheckableEventReactionsTest, AnAchieveUnselectsTheSelectableOnItsObject) {
    // Created dormant so that Inject supplies the tokens before the object is awakened.
    Engine::SceneObject& object = world.CreateDormant("Book", nullptr, scene);
    auto& selectable = object.AddComponent<Selectable>();
    selectable.Inject(&tokens);
    Add<UnSelectOnAchieveCheckableEvent>(object).eventToCheckName = "Read";
    world.Awaken(object);
    Frames(1);
    selectable.Select();
    // An assertion that stops the test, because on an object that was never selected the last
    // check would pass without the reaction doing anything.
    ASSERT_TRUE(selectable.Selected());

    Achieve("Read");

    EXPECT_FALSE(selectable.Selected());
}

// One start of the game: what is stored under the property, which state the reaction waits for,
// and whether the event must be achieved as a result.
struct PreferenceCase {
    const char* label;
    const char* stored;  // nullptr: never written
    bool stateOnAchieve;
    bool achieved;
};

TEST_F(CheckableEventReactionsTest, AGameStartAchievesTheEventWhenTheSavedFlagHasTheWantedState) {
    // The event is achieved when the stored flag equals the wanted state, and a flag never written
    // counts as false. So nullptr with wanted false achieves, while nullptr with wanted true does
    // not; "1" is read as true and "0" as false.
    const PreferenceCase cases[] = {
        {"never written, wanted false", nullptr, false, true},
        {"never written, wanted true", nullptr, true, false},
        {"saved true, wanted true", "1", true, true},
        {"saved true, wanted false", "1", false, false},
        {"saved false, wanted false", "0", false, true},
    };
    for (const PreferenceCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows share one provider and one event name. Without the reset, the achieve in the
        // first row would still be set in the second, which expects false.
        events.Reset();
        // The reaction holds plain pointers to this object and to the restarter below. Both live
        // for one pass of the loop, so the component has to be destroyed before the pass ends.
        Game::Testing::FakeSaveLoad preferences;
        if (c.stored != nullptr) {
            preferences.values["Seen"] = c.stored;
        }
        Game::Testing::FakeGameRestarter restarter;
        Engine::SceneObject& object = world.CreateDormant("Preregistered", nullptr, scene);
        auto& reaction = Add<AchieveCheckableEventOnLoadSceneBySettingsProperty>(object);
        reaction.eventToAchieveOnPreregistered = "Preregistered";
        reaction.propertyName = "Seen";
        reaction.stateOnAchieve = c.stateOnAchieve;
        reaction.saveLoadService = &preferences;
        reaction.gameRestarter = &restarter;
        world.Awaken(object);
        EXPECT_FALSE(Achieved("Preregistered")) << "nothing before the game starts";

        restarter.StartGame();

        EXPECT_EQ(Achieved("Preregistered"), c.achieved);
        world.DestroyImmediate(object);
        EXPECT_EQ(restarter.onStartGame.Count(), 0u) << "the start handler goes with the component";
    }
}

TEST_F(CheckableEventReactionsTest, TheEventHoldsWhileThePlayerIsInsideTheVolume) {
    Engine::SceneObject& volume = Object("Corner");
    auto& stay = Add<CheckableEventEnabledOnTriggerStay>(volume);
    stay.eventToAchieveOnTriggerStay = "InCorner";
    Watch("InCorner");
    Engine::SceneObject& player = Object("Player");
    player.AddComponent<Player::Testing::FakePlayerComponent>();
    // The colliders are on children while the player component is on their parent, so the volume
    // has to recognise the player from a collider whose own object does not carry it.
    auto& feet = Object("Feet", &player).AddComponent<Engine::BoxCollider>();
    auto& head = Object("Head", &player).AddComponent<Engine::BoxCollider>();
    auto& crate = Object("Crate").AddComponent<Engine::BoxCollider>();

    // The callbacks are called by hand, so the order of entries and exits is exact and no physics
    // step is needed.
    stay.OnTriggerEnter(crate);
    EXPECT_FALSE(Achieved("InCorner")) << "only the player counts";
    stay.OnTriggerEnter(feet);
    EXPECT_TRUE(Achieved("InCorner"));
    // The head's entry achieves the event a second time, which gives the second line expected
    // below. The exit of the feet then ends the event, although the head has not left.
    stay.OnTriggerEnter(head);
    stay.OnTriggerExit(feet);
    EXPECT_FALSE(Achieved("InCorner"));

    EXPECT_EQ(lines, (Lines{"InCorner achieved", "InCorner achieved"}));
}

TEST_F(CheckableEventReactionsTest, AnAchieveSwitchesTheDoubleDoorsAutomaticClosing) {
    Utils::Testing::FakeTimeAdapter time;
    Engine::SceneObject& object = world.CreateDormant("FrontDoor", nullptr, scene);
    auto& door = object.AddComponent<InteractableDoubleDoorBasic>();
    // Starts as true, so the false read at the end can only come from the reaction.
    door.openAndCloseAutomatic = true;
    door.Inject(&time);
    world.Awaken(object);
    // The reaction lives on another object than the door and reaches it through the pointer set
    // below.
    auto& close = Add<SetCloseAutomaticOnAchieveCheckableEvent>(Object("Wiring"));
    close.doubleDoorBasic = &door;
    close.setTo = false;
    close.checkableEventName = "Jammed";
    Frames(1);

    Achieve("Jammed");

    EXPECT_FALSE(door.OpenAndCloseAutomatic());
}

class FakeConfigurable final : public Engine::Component, public IAchieveEventConfigurable {
public:
    std::string eventName = "Old";
    void SetEventToAchieveName(const std::string& name) override { eventName = name; }
};

TEST_F(CheckableEventReactionsTest, EnablingRetargetsTheConfigurableEvent) {
    Engine::SceneObject& target = Object("Switch");
    auto& configurable = target.AddComponent<FakeConfigurable>();
    Engine::SceneObject& object = world.CreateDormant("Retarget", nullptr, scene);
    // Switched off before it is awakened, so that awakening does not enable the component. The
    // check for "Old" confirms that nothing was retargeted until SetActive(true).
    object.SetActive(false);
    auto& retarget = object.AddComponent<SetEventToAchieveOnEnable>();
    // The field takes the whole object; the component to configure is the one on it that
    // implements IAchieveEventConfigurable.
    retarget.objAchieveEventConfigurable = &target;
    retarget.eventName = "New";
    world.Awaken(object);
    EXPECT_EQ(configurable.eventName, "Old");

    object.SetActive(true);

    EXPECT_EQ(configurable.eventName, "New");
}

TEST_F(CheckableEventReactionsTest, APlayableRunsItsLengthThenAchievesItsEndAndSwitchesOff) {
    Utils::Testing::FakeTimeAdapter time;
    Engine::SceneObject& cutscene = Object("Cutscene");
    // Inactive at first: the reaction has to activate the director's object as well as play it.
    cutscene.SetActive(false);
    auto& director = cutscene.AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->duration = 1.0;
    director.playableAsset = timeline;
    Engine::SceneObject& object = Object("Play");
    auto& play = Add<PlayPlayableOnAchieveCheckableEvent>(object);
    play.cutsceneAnimation = &director;
    play.eventToCheckName = "Begin";
    play.eventToAchieveOnFinishPlayable = "End";
    play.disableCutSceneOnFinish = true;
    play.timeAdapter = &time;
    Frames(1);

    Achieve("Begin");
    EXPECT_TRUE(cutscene.activeSelf());
    EXPECT_EQ(director.state(), Engine::DirectorState::Playing);
    // With a duration of 1.0, 0.8 seconds is still short of the end. The next 0.4 brings the total
    // to 1.2, so the end event and the switching off must happen within that second stretch.
    Seconds(0.8);
    EXPECT_FALSE(Achieved("End"));
    Seconds(0.4);

    EXPECT_TRUE(Achieved("End"));
    EXPECT_FALSE(cutscene.activeSelf());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
