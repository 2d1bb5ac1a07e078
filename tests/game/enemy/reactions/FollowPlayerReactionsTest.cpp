/*
 * Tests what happens around a chase: effects that watch a whole group of enemies, sounds and
 * events tied to one enemy, and the shower that shows or hides what an enemy carries. Watchers
 * reach their enemies through a starter object, while single reactions sit on an enemy and listen
 * to its own chase. The tests raise starts, stops, kills and temporary disables by hand and read
 * the shared lines, the recorded audio or the active state of objects. Where blocks and loops have
 * a duration, simulated seconds are run to just before and just after the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"
#include "game/enemy/ai/reactions/FollowPlayerReactions.h"
#include "game/enemy/body/interface/WhileEnemyIsFollowingPlayer.h"
#include "game/interaction/interface/IInteractable.h"
#include "tests/game/enemy/reactions/ReactionsFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using ReactionsTesting::Lines;

// Notes the hooks the watcher of every enemy calls.
class NotingWatcher final : public WhileEnemyIsFollowingPlayer {
public:
    // Both hooks use this pointer without checking it, so a test has to set it before the first
    // chase event arrives.
    Lines* lines = nullptr;
    void DoOnStartFollowing() override { lines->push_back("start"); }
    void DoOnEndFollowing() override { lines->push_back("end"); }
};

// An interactable whose switch is a plain flag. It starts on, so a blocker that turns it off
// leaves a visible change; interacting always succeeds at once and plays no part in these tests.
class SwitchableInteractable final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    bool on = true;
    Engine::Event<> interact, begin;
    bool Enabled() const override { return on; }
    void SetEnabled(bool value) override { on = value; }
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return interact; }
    Engine::Event<>& OnInteractionBegin() override { return begin; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override { return Engine::FromResult(true); }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override {
        return Engine::FromResult(true);
    }
    void StopInteraction() override {}
};

class FollowPlayerReactionsTest : public ::testing::Test, protected ReactionsTesting::ReactionsWorld {
protected:
    // Lists both enemies in one starter, which is the only link a watcher gets to them. The guard
    // and the dog are members and therefore exist before this body runs.
    FollowPlayerReactionsTest() {
        starter = &Object("Enemies").AddComponent<ReactionsTesting::FakeEnemiesStarter>();
        starter->enemies = {guard.object, dog.object};
    }

    // The object is created dormant because the starter and the time adapter have to be in place
    // before the watcher awakens. Starts are run before it is returned, so a test can raise events
    // straight away.
    template <class T>
    T& Watcher(const char* name) {
        Engine::SceneObject& object = world.CreateDormant(name, nullptr, scene);
        T& watcher = object.AddComponent<T>();
        watcher.enemiesStarter = &starter->gameObject();
        watcher.timeAdapter = &time;
        world.Awaken(object);
        world.RunStarts();
        return watcher;
    }
    NotingWatcher& Noting() {
        NotingWatcher& watcher = Watcher<NotingWatcher>("Watcher");
        watcher.lines = &lines;
        return watcher;
    }

    EnemyParts guard = MakeEnemy("Guard");
    EnemyParts dog = MakeEnemy("Dog");
    ReactionsTesting::FakeEnemiesStarter* starter = nullptr;
};

TEST_F(FollowPlayerReactionsTest, EveryStartAndEndOfAnyEnemyIsPassedOnWithoutCountingChasers) {
    Noting();
    guard.chase->Start_();
    dog.chase->Start_();
    guard.chase->Stop_();  // the dog still chases: the effect ends all the same
    // A death counts as an end just like a stop, so the second "end" comes from the dog even
    // though it never stopped its chase.
    dog.life->killed.Invoke();
    EXPECT_EQ(lines, (Lines{"start", "start", "end", "end"}));
}

TEST_F(FollowPlayerReactionsTest, ATemporaryDisableEndsTheEffectAndBlocksChaseStartsForTwoSeconds) {
    Noting();
    // Disabling ends the effect at once, although nobody was chasing, and begins the 2 second
    // block on starts.
    guard.disabler->disabled.Invoke(true);
    EXPECT_EQ(lines, (Lines{"end"}));
    Seconds(1.9);
    dog.chase->Start_();
    dog.chase->Stop_();
    EXPECT_EQ(lines, (Lines{"end", "end"})) << "a start within the 2 s is not passed on, its end is";
    // Brings the time to 2.1 seconds, just past the block, so the same start that was swallowed at
    // 1.9 now gets through.
    Seconds(0.2);
    dog.chase->Start_();
    EXPECT_EQ(lines, (Lines{"end", "end", "start"}));
    guard.disabler->disabled.Invoke(false);
    EXPECT_EQ(lines.back(), "start") << "waking up counts as a start, chasing or not";
}

// The guard's block runs from 0 to 2 seconds and the dog's from 1 to 3. Starts pass again from 2
// on, when the first block ends, and the end of the second must not bind the handlers a second
// time.
TEST_F(FollowPlayerReactionsTest, OverlappingDisablesBlockUntilTheFirstEndsAndLeaveOneBinding) {
    Noting();
    guard.disabler->disabled.Invoke(true);
    Seconds(1.0);
    dog.disabler->disabled.Invoke(true);
    Seconds(1.1);  // the guard's block is over, the dog's still runs
    // Drops the ends that the two disables recorded, so that only the starts below are compared.
    lines.clear();
    dog.chase->Start_();
    // Takes the time to about 3.1 seconds, past the second block as well. A handler bound twice
    // would now report the guard's start twice, and the count below would be 2.
    Seconds(1.0);
    guard.chase->Start_();
    EXPECT_EQ(lines, (Lines{"start", "start"})) << "each start passed on once";
    EXPECT_EQ(guard.chase->start.Count(), 1u);
}

TEST_F(FollowPlayerReactionsTest, AWatcherDestroyedDuringTheBlockIsNeverResumedAndLeavesNoHandler) {
    NotingWatcher& watcher = Noting();
    guard.disabler->disabled.Invoke(true);
    // Destroyed while its block is still waiting, which is the risky moment: a wait that resumed
    // later would bind handlers for an object that is gone.
    world.Destroy(watcher.gameObject());
    Frames(1);
    // Longer than the 2 second block, so a resumption would have happened by now and shown up in
    // the counts.
    Seconds(3.0);
    EXPECT_EQ(guard.chase->start.Count(), 0u);
    EXPECT_EQ(guard.chase->stop.Count(), 0u);
    EXPECT_EQ(guard.life->killed.Count(), 0u);
    EXPECT_EQ(guard.disabler->disabled.Count(), 0u);
}

TEST_F(FollowPlayerReactionsTest, WithoutAStarterNothingIsWatched) {
    Engine::SceneObject& object = world.CreateDormant("Lonely", nullptr, scene);
    // Neither a starter nor a time adapter is assigned, so awakening and starting also have to
    // cope with both fields being unset.
    object.AddComponent<NotingWatcher>().lines = &lines;
    world.Awaken(object);
    world.RunStarts();
    guard.chase->Start_();
    EXPECT_TRUE(lines.empty());
}

TEST_F(FollowPlayerReactionsTest, ThePropAndTheInteractableAreOffWhileAnEnemyChases) {
    // The watcher sits on the very object it switches off, so it has to hear the kill while that
    // object is inactive or the prop would never return.
    auto& prop = Watcher<DisableSceneObjectWhileEnemyIsFollowingPlayer>("Vase");
    // Built by hand because the helper adds nothing but the watcher, and the interactable has to
    // be on the door before it awakens.
    Engine::SceneObject& door = world.CreateDormant("Door", nullptr, scene);
    auto& interactable = door.AddComponent<SwitchableInteractable>();
    auto& blocker = door.AddComponent<DisableInteractableWhileEnemyIsFollowingPlayer>();
    blocker.enemiesStarter = &starter->gameObject();
    blocker.timeAdapter = &time;
    world.Awaken(door);
    world.RunStarts();

    guard.chase->Start_();
    EXPECT_FALSE(prop.gameObject().activeSelf());
    EXPECT_FALSE(interactable.on);
    guard.life->killed.Invoke();
    EXPECT_TRUE(prop.gameObject().activeSelf());
    EXPECT_TRUE(interactable.on);
}

TEST_F(FollowPlayerReactionsTest, AnInteractableBlockerWithoutItsInteractableLogsTheSceneError) {
    // The object has no interactable, so there is nothing to switch. The error is expected to name
    // the object, which lets someone find it in the scene.
    Watcher<DisableInteractableWhileEnemyIsFollowingPlayer>("Shelf");
    guard.chase->Start_();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Shelf'"));
}

TEST_F(FollowPlayerReactionsTest, TheChaseEventIsAchievedAtEveryStartAndFailedAtEveryStop) {
    Watch("Chase");
    OnEnemy<CheckableEventWhileFollowPlayer>(*guard.object, [&](auto& c) {
        c.checkableEventName = "Chase";
        c.checkableEventsProvider = &checkables;
    });
    // Two rounds, because a single one would not show that the event can be achieved again after
    // it has failed.
    for (int i = 0; i < 2; ++i) {
        guard.chase->Start_();
        guard.chase->Stop_();
    }
    EXPECT_EQ(lines, (Lines{"achieved Chase", "failed Chase", "achieved Chase", "failed Chase"}));
}

// The cry starts at 0 and the chase ends at 1 second without stopping it. At 4.8 seconds there is
// still no stop call and at 5.2 there is one, so the default loop lasts about 5 seconds and is
// timed from the cry, not from the chase.
TEST_F(FollowPlayerReactionsTest, TheLoopedChaseCryPlaysForItsDurationAndStopsEvenAfterTheChase) {
    OnEnemy<PlaySoundOnFollowPlayer>(*guard.object, [&](auto& c) {
        c.audioNamesEffect = {"Roar"};
        c.audioProvider = &audio;
        c.timeAdapter = &time;
    });
    guard.chase->Start_();
    Seconds(1.0);
    guard.chase->Stop_();
    EXPECT_EQ(audio.SoundsOf("CheckSoundBarrierAndPlay3DSoundFollowingTransform"), (Lines{"Roar"}));
    Seconds(3.8);
    EXPECT_TRUE(audio.SoundsOf("Stop3DSoundOfTransform").empty());
    Seconds(0.4);
    EXPECT_EQ(audio.SoundsOf("Stop3DSoundOfTransform"), (Lines{"Roar"}));
}

TEST_F(FollowPlayerReactionsTest, ALoopedCryWhoseComponentGoesIsNeverStoppedByIt) {
    auto& cry = OnEnemy<PlaySoundOnFollowPlayer>(*guard.object, [&](auto& c) {
        c.audioNamesEffect = {"Roar"};
        c.audioProvider = &audio;
        c.timeAdapter = &time;
    });
    guard.chase->Start_();
    world.Destroy(cry.gameObject());
    // Goes beyond the roughly 5 seconds after which the loop would be stopped, so a wait that
    // outlived its component would leave a stop call in the record.
    Seconds(6.0);
    EXPECT_TRUE(audio.SoundsOf("Stop3DSoundOfTransform").empty());
    EXPECT_EQ(guard.chase->start.Count(), 0u);
}

TEST_F(FollowPlayerReactionsTest, ADeadEnemyCriesNotAndAnUnloopedCryPlaysOnce) {
    OnEnemy<PlaySoundOnFollowPlayer>(*guard.object, [&](auto& c) {
        c.audioNamesEffect = {"Roar"};
        c.playLoopSound = false;
        c.audioProvider = &audio;
        c.timeAdapter = &time;
    });
    // The same reaction is tried dead and then alive, so life has to be checked at each start. The
    // refused start must also not use up the later cry.
    guard.life->alive = false;
    guard.chase->Start_();
    EXPECT_TRUE(audio.calls.empty());
    guard.life->alive = true;
    guard.chase->Start_();
    // Long enough for a looped cry to have reached its stop call; without the loop no such call
    // may appear.
    Seconds(6.0);
    EXPECT_EQ(audio.Played(), (Lines{"Roar"}));
    EXPECT_TRUE(audio.SoundsOf("Stop3DSoundOfTransform").empty());
}

TEST_F(FollowPlayerReactionsTest, TheChaseSoundStopsEverySoundOfItsObjectWhenTheChaseEnds) {
    OnEnemy<PlaySoundWhileFollowPlayer>(*guard.object, [&](auto& c) {
        c.audioNamesEffect = {"Drums"};
        c.audioProvider = &audio;
    });
    guard.chase->Start_();
    guard.chase->Stop_();
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].method, "CheckSoundBarrierAndPlay3DSoundFollowingTransform");
    // Ends with the call that stops all sounds of the transform and not one by name, unlike the
    // looped cry above.
    EXPECT_EQ(audio.calls[1].method, "StopAll3DSoundOfTransform");
}

// With no enemy around it the reaction has nothing to listen to. Setting it up and destroying it
// must both work without a source, and another enemy's chase must not reach it.
TEST_F(FollowPlayerReactionsTest, AReactionOutsideAnEnemyHasNoSourceAndNeverReacts) {
    Engine::SceneObject& stray = Object("Stray");
    auto& cry = OnEnemy<PlaySoundWhileFollowPlayer>(stray, [&](auto& c) {
        c.audioNamesEffect = {"Drums"};
        c.audioProvider = &audio;
    });
    guard.chase->Start_();
    world.Destroy(cry.gameObject());
    Frames(1);
    EXPECT_TRUE(audio.calls.empty());
}

// The object shower and what a chase does to it.
class ObjectShowerTest : public FollowPlayerReactionsTest {
protected:
    // Three carried objects under the guard's hands: the mop is the basic one, the broom the
    // evolved one, and the bucket stays unassigned so that a test can swap it in later. Starts are
    // left to the tests, since one of them looks at the time before.
    ObjectShowerTest() {
        Engine::SceneObject& hands = Object("Hands", guard.object);
        mop = &Object("Mop", &hands);
        broom = &Object("Broom", &hands);
        bucket = &Object("Bucket", &hands);
        provider = &hands.AddComponent<Behaviour::EnemyObjectShowerProvider>();
        provider->basicObject = mop;
        provider->evolvedObject = broom;
        shower = &hands.AddComponent<Behaviour::EnemyObjectShower>();
        shower->objectsProvider = provider;
    }

    Engine::SceneObject* mop = nullptr;
    Engine::SceneObject* broom = nullptr;
    Engine::SceneObject* bucket = nullptr;
    Behaviour::EnemyObjectShowerProvider* provider = nullptr;
    Behaviour::EnemyObjectShower* shower = nullptr;
};

TEST_F(ObjectShowerTest, BeforeTheProviderStartsThereIsNothingToShow) {
    mop->SetActive(false);
    // The provider has not started, so it has no current object yet and this call must do nothing.
    // The same call after the starts shows the mop.
    shower->ShowObject();
    EXPECT_FALSE(mop->activeSelf());
    world.RunStarts();
    shower->ShowObject();
    EXPECT_TRUE(mop->activeSelf());
}

TEST_F(ObjectShowerTest, ANewSetTakesEffectAtTheNextResetOrEvolveAndAChaseHidesTheCurrentObject) {
    world.RunStarts();
    // Makes the broom the current object, so the swap below happens while an object of the old set
    // is in use.
    provider->EvolveObjectToShow();
    shower->ShowObject();
    auto& setter = Object("Setter").AddComponent<Behaviour::EnemyObjectShowerSetter>();
    setter.enemyObjectShowerProvider = provider;
    setter.newBasicObject = bucket;
    setter.newEvolvedObject = mop;
    // Replaces both entries but not the current object: the broom stays current until the next
    // reset or evolve, which is why the chase still hides it.
    setter.SetObjectShower();
    OnEnemy<Behaviour::HideObjectOnFollowPlayer>(*guard.object,
                                                 [&](auto& c) { c.enemyObjectShower = shower; });

    guard.chase->Start_();
    EXPECT_FALSE(broom->activeSelf()) << "the old evolved object is the one hidden";
    EXPECT_TRUE(bucket->activeSelf());
    // The reset picks from the new set, so the bucket becomes current and is the one the next call
    // hides.
    provider->ResetObjectToShow();
    shower->HideObject();
    EXPECT_FALSE(bucket->activeSelf());
}

TEST_F(ObjectShowerTest, TheAnimationPlayerSendsEachRequestToTheFacadeWithoutWaiting) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "Sweep";
    auto& player = Object("Player spot").AddComponent<Behaviour::EnemyAnimatorAnimationPlayer>();
    player.animator = guard.object;
    player.transformWhereDoAnimation = &player.gameObject();
    player.clips = {clip};
    player.PlayAnimation();
    // The second request follows with no time passing in between. Both appear in the lines, so the
    // player neither waits for the first to finish nor drops the second.
    player.PlayAnimation();
    EXPECT_EQ(lines, (Lines{"perform Sweep stay 0 at Player spot", "perform Sweep stay 0 at Player spot"}));
}

TEST_F(ObjectShowerTest, AnAnimationPlayerWithoutAFacadeLogsItsField) {
    auto& player = Object("Lost spot").AddComponent<Behaviour::EnemyAnimatorAnimationPlayer>();
    // The animator field is left unset, so the request has no facade to go to; the player is
    // expected to log that field's name and not to fail.
    player.PlayAnimation();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'animator'"));
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
