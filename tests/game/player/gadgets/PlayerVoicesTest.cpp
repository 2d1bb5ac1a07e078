/*
 * Checks that player voices and attack reactions answer the right player, swapper and progress
 * events and let go of them when destroyed. Components are added by hand instead of from a
 * template, so Add fills in what the container would otherwise supply. The tests then step a frame
 * to let the components start, raise events directly and compare the lines that the fake audio and
 * sound sets wrote to calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/gadgets/PlayerAttackReactions.h"
#include "game/player/gadgets/PlayerVoicesOnJumpscare.h"
#include "game/player/gadgets/PlayerVoicesOnStartNewDay.h"
#include "tests/game/player/gadgets/GadgetWorld.h"

namespace Zundrel::Testing {
namespace {

using namespace Game::Player;
using Lines = std::vector<std::string>;

// A player whose body (its character controller) is the child "Body", a character swapper starting on
// character 1, and two voice sets "Voices0" and "Voices1".
class VoicesTest : public GadgetWorld {
protected:
    VoicesTest() {
        Engine::SceneObject& playerObject = world.CreateObject("Player");
        player = &playerObject.AddComponent<FakePlayer>();
        // The controller sits on a child, so a voice that follows the player is logged with
        // "@Body" and not "@Player".
        player->movementPart.controller =
            &world.CreateObject("Body", &playerObject).AddComponent<Engine::CharacterController>();
        swapper = &world.CreateObject("Swapper").AddComponent<Game::Puzzles::PlayerSwapper>();
        for (const char* name : {"Voices0", "Voices1"}) {
            FakeSoundSet& set = world.CreateObject(name).AddComponent<FakeSoundSet>();
            // Each set reports under its object's name, so playing the first one gives
            // "voice:Voices0".
            set.calls = &calls;
            sets.emplace_back(&set);
        }
    }
    // Each requires test asks at compile time whether T has the field, and a branch whose test
    // fails is dropped, so one helper serves voices with different needs. Fields a test sets on
    // the returned component must be in place before the next Frames call.
    template <class T>
    T& Add() {
        // The shared name "Voice" is what the clean-up test searches for.
        T& component = world.CreateObject("Voice").AddComponent<T>();
        if constexpr (requires { component.player; }) {
            component.player = player;
        }
        if constexpr (requires { component.audioProvider; }) {
            component.audioProvider = &audio;
        }
        if constexpr (requires { component.gameProgressService; }) {
            component.gameProgressService = &progress;
        }
        // A type with playerSwapper must also have playerCharactersVoices, or this branch does not
        // compile.
        if constexpr (requires { component.playerSwapper; }) {
            component.playerSwapper = swapper;
            component.playerCharactersVoices = sets;
        }
        return component;
    }
    // Raises the event and does not itself write currentPlayerID, the value a component starts
    // from.
    void Swap(int id) { swapper->OnSwapPlayer.Invoke(id); }

    FakePlayer* player = nullptr;
    Game::Puzzles::PlayerSwapper* swapper = nullptr;
    // The index is the character's id: 0 for "Voices0" and 1 for "Voices1".
    std::vector<Engine::Ref<Game::Audio::RandomizableSetOfSounds>> sets;
};

TEST_F(VoicesTest, JumpScareVoicesPlayTheirLineOnTheJumpScareOnly) {
    Add<PlayVoiceOnJumpscare>().voiceName = "Scream";
    Add<PlayerVoicesOnJumpscare>().randomizableSetOfSounds = sets[0];
    Add<PlayerSeveralCharactersVoicesOnJumpscare>();
    Frames(1);
    // The other events come first, while calls is still empty, so a voice bound to the wrong one
    // shows up at once.
    player->onGetHit.Invoke();
    player->onDeadByAccident.Invoke();
    EXPECT_TRUE(calls.empty());
    player->onJumpscare.Invoke();
    // The lines come in the order in which the voices were added. The last component was given
    // both sets but plays just one of them.
    EXPECT_EQ(calls, (Lines{"follow:Scream@Body", "voice:Voices0", "voice:Voices1"}))
        << "the character-following voice starts with the swapper's character, 1";
}

TEST_F(VoicesTest, CharacterVoicesFollowTheSwapAndKeepTheirSetForAnIdBeyondTheList) {
    auto& scare = Add<PlayerSeveralCharactersVoicesOnJumpscare>();
    auto& day = Add<PlayerSeveralCharactersVoicesOnStartNewDay>();
    // Without this the single OnStartNewDay below would be silent and the second line would be
    // missing.
    day.playFirstDay = true;
    Frames(1);
    Swap(0);
    EXPECT_EQ(scare.CurrentVoices(), sets[0].Get());
    EXPECT_EQ(day.CurrentVoices(), sets[0].Get());
    Swap(1);
    // The list has entries 0 and 1, so id 5 is logged and the set chosen by Swap(1) stays in use.
    Swap(5);
    EXPECT_EQ(scare.CurrentVoices(), sets[1].Get());
    EXPECT_EQ(day.CurrentVoices(), sets[1].Get());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no entry for character 5"));
    player->onJumpscare.Invoke();
    progress.OnStartNewDay();
    // One line comes from scare and one from day, both with the set of character 1.
    EXPECT_EQ(calls, (Lines{"voice:Voices1", "voice:Voices1"}));
}

TEST_F(VoicesTest, ASwapperOnACharacterTheListLacksIsLoggedAndLeavesTheVoiceSilent) {
    // Set before the component starts, since that is when it takes the swapper's character; id 2
    // is one past the end of the two sets.
    swapper->currentPlayerID = 2;
    auto& scare = Add<PlayerSeveralCharactersVoicesOnJumpscare>();
    Frames(1);
    EXPECT_EQ(scare.CurrentVoices(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'playerCharactersVoices'"));
    player->onJumpscare.Invoke();
    EXPECT_TRUE(calls.empty());
    // A later swap to a listed character gives the voice its set, so the failed start is not
    // final.
    Swap(0);
    player->onJumpscare.Invoke();
    EXPECT_EQ(calls, (Lines{"voice:Voices0"}));
}

TEST_F(VoicesTest, TheFirstDayAfterCreationIsSilentUnlessAskedFor) {
    for (bool playFirstDay : {false, true}) {
        SCOPED_TRACE(playFirstDay);
        auto& voice = Add<PlayerVoicesOnStartNewDay>();
        voice.randomizableSetOfSounds = sets[0];
        voice.playFirstDay = playFirstDay;
        Frames(1);
        calls.clear();
        progress.OnStartNewDay();
        EXPECT_EQ(calls.size(), playFirstDay ? 1u : 0u);
        progress.OnStartNewDay();
        progress.OnStartNewDay();
        // The two further days add 2 lines to the first day's 0 or 1, which gives 2 or 3.
        EXPECT_EQ(calls.size(), playFirstDay ? 3u : 2u);
        // Otherwise the voice of the first round would answer in the second and spoil its counts.
        world.DestroyImmediate(voice.gameObject());
    }
}

TEST_F(VoicesTest, AHitPlaysTheHitLineFollowingThePlayersBody) {
    Add<PlayerVoiceOnGetHit>().voiceName = "Ouch";
    Frames(1);
    // Raised first to show that a jump scare adds no line to the hit voice's.
    player->onJumpscare.Invoke();
    player->onGetHit.Invoke();
    EXPECT_EQ(calls, (Lines{"follow:Ouch@Body"}));
}

TEST_F(VoicesTest, DestroyedVoicesLeaveNoHandlerBehind) {
    Add<PlayVoiceOnJumpscare>();
    Add<PlayerSeveralCharactersVoicesOnJumpscare>();
    Add<PlayerSeveralCharactersVoicesOnStartNewDay>();
    Add<PlayerVoiceOnGetHit>();
    Frames(1);
    world.ForEachObject(
        [&](Engine::SceneObject& o) {
            if (o.name == "Voice") {
                world.Destroy(o);
            }
        },
        true);
    // Lets the destruction asked for in the walk take effect before the handlers are counted.
    Frames(1);
    // Counts cannot be negative, so a sum of zero means that each event is without handlers.
    EXPECT_EQ(player->onJumpscare.Count() + player->onGetHit.Count() + progress.newLife.Count() +
                  swapper->OnSwapPlayer.Count(),
              0u);
}

// The switches on the player's own object.
class AttackReactionsTest : public VoicesTest {
protected:
    // The starting state is set outright, so a later check on activeSelf shows a change made by
    // the component under test.
    Engine::SceneObject& Shown(const char* name, bool active) {
        Engine::SceneObject& o = world.CreateObject(name);
        o.SetActive(active);
        return o;
    }
};

TEST_F(AttackReactionsTest, AnAccidentalDeathShowsTheAttackObjectsUntilThePlayerLivesAgain) {
    Engine::SceneObject& blood = Shown("Blood", false);
    Engine::SceneObject& cracks = Shown("Cracks", false);
    auto& attacked = player->gameObject().AddComponent<ActivateObjectOnPlayerAttacked>();
    // The null entry stands for an empty slot in the list, which must be passed over without
    // stopping the others from being shown.
    attacked.objectsToActivate = {&blood, &cracks, nullptr};
    auto& respawn = player->gameObject().AddComponent<DeactivateObjectOnPlayerRespawn>();
    // Lists blood but not cracks, so the two can be told apart after onLive.
    respawn.objectsTodeactivate = {&blood};
    Frames(1);

    // The accidental death raises the hit first, then the death itself.
    player->onGetHit.Invoke();
    player->onDeadByAccident.Invoke();
    EXPECT_TRUE(blood.activeSelf());
    EXPECT_TRUE(cracks.activeSelf());
    player->onLive.Invoke();
    EXPECT_FALSE(blood.activeSelf());
    EXPECT_TRUE(cracks.activeSelf()) << "only the listed objects go";

    // Removes just the component; the player must live on because its events are counted next.
    world.DestroyImmediate(attacked);
    world.DestroyImmediate(respawn);
    EXPECT_EQ(player->onGetHit.Count() + player->onDeadByAccident.Count() + player->onLive.Count(), 0u);
}

TEST_F(AttackReactionsTest, WithoutAPlayerOnTheirObjectTheyAreLoggedAndIdle) {
    Engine::SceneObject& blood = Shown("Blood", false);
    Engine::SceneObject& elsewhere = world.CreateObject("Elsewhere");
    elsewhere.AddComponent<ActivateObjectOnPlayerAttacked>().objectsToActivate = {&blood};
    elsewhere.AddComponent<DeactivateObjectOnPlayerRespawn>();
    Frames(1);
    // The components sit on an object without a player, so this player's hit must not reach them
    // and blood stays hidden.
    player->onGetHit.Invoke();
    EXPECT_FALSE(blood.activeSelf());
    // One error from each of the two components.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ActivateObjectOnPlayerAttacked on 'Elsewhere'"));
}

}  // namespace
}  // namespace Zundrel::Testing
