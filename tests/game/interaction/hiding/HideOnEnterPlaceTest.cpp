/*
 * Takes a wardrobe hiding place through entry, the timed hide sequence and both ways out, checking
 * the player, buttons, door and visibility at each step. The trigger callbacks are called directly
 * with the player's controller; entering starts a walk of 1 s, then 0.3 s of closing leaves, and
 * Seconds moves the sequence on. Using the door clears the hidden flag, while walking out through
 * OnTriggerExit leaves it set. Checks placed before any Seconds call cover what happens at once,
 * inside the callback itself.
 */
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/interaction/hiding/HidingFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;
using Zundrel::Data::DifficultyMode;

class HideOnEnterPlaceTest : public ::testing::Test, protected Testing::HidingWorld {};

TEST_F(HideOnEnterPlaceTest, HidingInAndLeavingByTheDoorKeepsThePlayerInvisibleAfterwardsOnlyOnGhost) {
    // Both rounds share the fixture's player, fakes and settings, so everything an earlier round
    // changed is put back by hand before the next wardrobe is made.
    for (DifficultyMode mode : {DifficultyMode::Ghost, DifficultyMode::Medium}) {
        SCOPED_TRACE(static_cast<int>(mode));
        settings.SetDifficultyMode(mode);
        checkables.Reset();
        lines.clear();
        audio.calls.clear();
        player->walked.clear();
        player->canMove = true;
        // Looking starts switched off, so the true expected after the sequence has to be set along
        // the way.
        player->canLook = false;
        target->visible = true;
        grabber.item = &item;
        item.calls.clear();
        // Assigning a fresh value resets the button counters while keeping the address that
        // inputManager points to.
        scheme = {};
        HideOnEnterPlace& place = MakeWardrobe();

        place.OnTriggerEnter(*controller);
        EXPECT_EQ(lines, (Lines{"begin hide"}));
        EXPECT_TRUE(Achieved("WardrobeEntered"));
        EXPECT_TRUE(place.Hidden());
        EXPECT_FALSE(target->visible);
        EXPECT_FALSE(ownInteractable->Enabled()) << "no second hide from inside";
        EXPECT_FALSE(door->Enabled());
        EXPECT_FALSE(player->canMove);
        EXPECT_EQ(scheme.bendDown.hides, 1) << "the stance button";
        EXPECT_EQ(scheme.drop.hides, 1);
        EXPECT_EQ(scheme.trap.hides, 1);
        EXPECT_EQ(item.calls, (Lines{"Hide"}));
        // The path points stand at y 5 and the player at y 1, so the expected y of 1 shows that
        // the height was replaced while x was kept.
        EXPECT_EQ(player->walked, (std::vector<Engine::Vector3>{{3.0f, 1.0f, 0.0f}, {3.5f, 1.0f, 0.0f}}))
            << "the path levelled to the player's height";

        // The whole second goes on the walk, so the leaves are just starting. They finish at about
        // 1.3 s, and the next wait ends at 1.4 s.
        Seconds(1.0);
        EXPECT_EQ(Testing::SoundLines(audio), (Lines{"play WardrobeClose at Wardrobe"}))
            << "as the leaves close";
        EXPECT_EQ(lines, (Lines{"begin hide"})) << "the leaves take 0.3 s";
        Seconds(0.4);
        EXPECT_EQ(lines, (Lines{"begin hide", "end hidding"}));
        EXPECT_NEAR(Leaf(place).transform().localPosition().z, 0.5f, 0.001f);
        EXPECT_NEAR(Leaf(place).transform().localEulerAngles().y, 0.0f, 0.01f);
        // The camera's rotation is (10, 90, 0), and the look vector takes the y angle first and
        // the x angle second, giving (90, 10).
        EXPECT_EQ(cameraMovement.desired, (Engine::Vector2{90.0f, 10.0f}))
            << "look resumes from the pose reached";
        EXPECT_TRUE(player->canLook);
        EXPECT_FALSE(player->canMove);
        EXPECT_EQ(scheme.movement.hides, 1);
        EXPECT_TRUE(door->Enabled());

        // Out through the door.
        Engine::Task<bool> opening = door->Interact({});
        // No time has passed since Interact, so the player is released before the door has turned.
        // The door stays disabled until the player has left the trigger.
        EXPECT_FALSE(place.Hidden());
        EXPECT_FALSE(door->Enabled());
        EXPECT_TRUE(player->canMove);
        EXPECT_EQ(scheme.movement.shows, 1);
        EXPECT_EQ(scheme.drop.shows, 1);
        EXPECT_EQ(item.calls, (Lines{"Hide", "Show"}));
        // Leaving makes the target visible on Medium, while on Ghost it stays as hiding left it.
        EXPECT_EQ(target->visible, mode != DifficultyMode::Ghost);
        EXPECT_EQ(scheme.bendDown.shows, 1);
        EXPECT_EQ(scheme.trap.shows, 1);
        Seconds(0.6);
        EXPECT_TRUE(door->IsOpen()) << "the door's own response opened it";

        place.OnTriggerExit(*controller);
        EXPECT_EQ(lines.back(), "exit");
        EXPECT_TRUE(Achieved("WardrobeLeft"));
        // Leaving the trigger enables both the door and the place's own interactable, so the
        // wardrobe can be used again.
        EXPECT_TRUE(door->Enabled());
        EXPECT_TRUE(ownInteractable->Enabled());
        EXPECT_EQ(target->visible, mode != DifficultyMode::Ghost);

        // A second interaction with the door no longer runs the leave.
        target->visible = false;
        // On Medium a leave would set visible to true again, so the false that remains shows that
        // the door is now an ordinary door.
        door->Interact({}).Forget();
        Seconds(0.6);
        EXPECT_FALSE(target->visible);
        world.Destroy(place.gameObject());
        Frames(1);
    }
}

TEST_F(HideOnEnterPlaceTest, WithoutLeavesTheDoorClosesWithItsAnimationOnceThePlayerIsInPlace) {
    HideOnEnterPlace& place = MakeWardrobe({}, false);
    // The door has to be open first, or its closing could not be observed.
    door->SetOpen(true, false).Forget();
    place.OnTriggerEnter(*controller);
    // 1.1 s covers the 1 s walk but not another 0.3 s, so the end event at this point shows that
    // no leaf time was added.
    Seconds(1.1);
    EXPECT_EQ(lines, (Lines{"begin hide", "end hidding"})) << "nothing to wait for after the walk";
    const Lines sounds = Testing::SoundLines(audio);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play WardrobeClose at Wardrobe"), 0)
        << "no hide sound";
    // IsOpen turns false as soon as closing begins, while the angle is checked 0.6 s later, after
    // the turn.
    EXPECT_FALSE(door->IsOpen());
    Seconds(0.6);
    EXPECT_NEAR(door->transform().localEulerAngles().y, 0.0f, 0.01f) << "closed with its animation";
}

TEST_F(HideOnEnterPlaceTest, AStandingPlayerIsCrouchedWhenThePlaceCannotBeEnteredStanding) {
    for (bool standing : {true, false}) {
        SCOPED_TRACE(standing);
        scheme = {};
        player->standing = standing;
        HideOnEnterPlace& place = MakeWardrobe([](HideOnEnterPlace& p) { p.canEnterStandingUp = false; });
        place.OnTriggerEnter(*controller);
        EXPECT_EQ(scheme.bendDown.forced, standing ? 1 : 0);
        EXPECT_EQ(scheme.standUp.forced, 0);
        // The hidden button follows the stance the player arrives in: bendDown for a standing
        // player, even though a crouch is forced, and standUp for a crouched one.
        EXPECT_EQ((standing ? scheme.bendDown : scheme.standUp).hides, 1) << "the button of the stance";
        // The wardrobe goes while its walk is still pending; the 2 s let that 1 s wait run out
        // before the next round.
        world.Destroy(place.gameObject());
        Seconds(2.0);
    }
}

TEST_F(HideOnEnterPlaceTest, APlayerWhoMayMoveHiddenKeepsTheControlsAndWalksOut) {
    // Medium is needed because on Ghost the player would remain invisible after leaving.
    settings.SetDifficultyMode(DifficultyMode::Medium);
    HideOnEnterPlace& place = MakeWardrobe([](HideOnEnterPlace& p) { p.playerCanMoveHidden = true; });
    place.OnTriggerEnter(*controller);
    EXPECT_FALSE(player->canMove);
    // 1.5 s is past the end of the walk and leaves, at about 1.3 s.
    Seconds(1.5);
    EXPECT_TRUE(player->canMove) << "as soon as the sequence ends";
    EXPECT_EQ(scheme.bendDown.hides, 0);
    EXPECT_EQ(scheme.movement.hides, 0);
    EXPECT_FALSE(target->visible);

    place.OnTriggerExit(*controller);
    EXPECT_TRUE(target->visible) << "walking out shows the player again";
    EXPECT_EQ(lines.back(), "exit");
    // The flag is cleared by leaving through the door, which this player did not use, so Hidden
    // alone does not tell whether someone is inside.
    EXPECT_TRUE(place.Hidden()) << "walking out does not touch the hidden flag";
}

TEST_F(HideOnEnterPlaceTest, ADeadPlayerStartsNoSequenceButTheEnterEventsStillFire) {
    player->alive = false;
    HideOnEnterPlace& place = MakeWardrobe();
    place.OnTriggerEnter(*controller);
    // Being alive is a condition for the sequence, not for the entry itself, so listeners to the
    // begin event also hear of a dead player.
    EXPECT_EQ(lines, (Lines{"begin hide"}));
    EXPECT_TRUE(Achieved("WardrobeEntered"));
    EXPECT_FALSE(place.Hidden());
    EXPECT_TRUE(target->visible);
    Seconds(2.0);
    EXPECT_TRUE(player->walked.empty());
}

TEST_F(HideOnEnterPlaceTest, OnlyThePlayersControllerEntersAndNotTwice) {
    HideOnEnterPlace& place = MakeWardrobe();
    // The crate has the right kind of collider but no player component on its object, which is
    // what sets it apart from the player.
    Engine::SceneObject& crate = Object("Crate");
    auto& crateController = crate.AddComponent<Engine::CharacterController>();
    place.OnTriggerEnter(crateController);
    EXPECT_TRUE(lines.empty()) << "a controller without a player";
    place.OnTriggerEnter(*controller);
    // A repeated entry without an exit in between must not start a second sequence.
    place.OnTriggerEnter(*controller);
    EXPECT_EQ(lines, (Lines{"begin hide"}));
}

TEST_F(HideOnEnterPlaceTest, AKillByAnEnemyGivesTheDoorBackUntilThePlayerLeaves) {
    HideOnEnterPlace& place = MakeWardrobe();
    place.OnTriggerEnter(*controller);
    EXPECT_FALSE(door->Enabled());
    // The kill arrives before any time has passed, so the door is given back without waiting for
    // the sequence to end.
    player->onKilledByEnemy.Invoke();
    EXPECT_TRUE(door->Enabled());
    place.OnTriggerExit(*controller);
    // Disabled by hand, so that a listener left over from the stay would show itself by enabling
    // the door again.
    door->SetEnabled(false);
    player->onKilledByEnemy.Invoke();
    EXPECT_FALSE(door->Enabled()) << "no longer listening once out";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
