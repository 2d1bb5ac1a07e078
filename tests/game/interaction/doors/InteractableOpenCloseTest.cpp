/*
 * Tests a single door through its two ways of changing state: an interaction, which runs the
 * motion, the reactions and all events, and the direct SetOpen and SetClosed calls. Most tests
 * start a change, look at the door before any time passes, then step past the half-second motion
 * and look again. They compare the event list, the noises, the pose and the navigation obstacle.
 * Table-driven tests build a new door for each row and destroy it at the end, so no state carries
 * over.
 */
#include "game/interaction/interactables/doors/InteractableOpenClose.h"

#include <gtest/gtest.h>

#include "engine/async/OperationCanceledException.h"
#include "tests/game/interaction/doors/DoorFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;
using Testing::NoiseIntensity;

class InteractableOpenCloseTest : public ::testing::Test, protected Testing::DoorWorld {
protected:
    // Keeps the intensities in the order they were made and drops the positions, so a test can
    // compare the whole sequence at once.
    std::vector<NoiseIntensity> Noises() const {
        std::vector<NoiseIntensity> out;
        for (const auto& n : noise.noises) {
            out.push_back(n.intensity);
        }
        return out;
    }
};

// The state, the sound, the noise and the start event come with the call itself; the end event and
// then the open or close event follow the motion.
TEST_F(InteractableOpenCloseTest, EachInteractionMovesTheDoorWithSoundAndNoiseAtTheStartAndEventsAtTheEnd) {
    struct Case {
        const char* name;
        bool position, rotation, doNoise;
        float openYaw, openSlide;
        std::vector<NoiseIntensity> noises;
    };
    // Opening makes a Medium noise and closing a Strong one. A motion that is switched off leaves
    // its part of the pose at 0, but sound, noise and events still come. "silent" drops the noise
    // and keeps the audio.
    const Case cases[] = {
        {"both", true, true, true, 90.0f, 1.0f, {NoiseIntensity::Medium, NoiseIntensity::Strong}},
        {"rotation only", false, true, true, 90.0f, 0.0f, {NoiseIntensity::Medium, NoiseIntensity::Strong}},
        {"position only", true, false, true, 0.0f, 1.0f, {NoiseIntensity::Medium, NoiseIntensity::Strong}},
        {"no motion", false, false, true, 0.0f, 0.0f, {NoiseIntensity::Medium, NoiseIntensity::Strong}},
        {"silent", true, true, false, 90.0f, 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        noise.noises.clear();
        audio.calls.clear();
        InteractableOpenClose& door = MakeDoor("D", [&](InteractableOpenClose& d) {
            d.applyPositionMotion = c.position;
            d.applyRotationMotion = c.rotation;
            d.DoNoise = c.doNoise;
        });

        Engine::Task<bool> opening = door.Interact({});
        EXPECT_TRUE(door.IsOpen()) << "the target state at once";
        EXPECT_EQ(lines, (Lines{"D start"}));
        EXPECT_EQ(Testing::SoundLines(audio), (Lines{"play DoorOpen at D"}));
        // An assertion that stops the test, because the next check reads the first element.
        ASSERT_EQ(noise.noises.size(), c.doNoise ? 1u : 0u) << "the noise comes with the start";
        if (c.doNoise) {
            // The frame's position, since the door has not yet left its closed pose.
            EXPECT_EQ(noise.noises[0].position, (Engine::Vector3{2.0f, 0.0f, 3.0f}));
        }
        Seconds(0.3);
        // 0.3 s is inside the 0.5 s motion, so the task is still pending unless both motions are
        // off and there is nothing to wait for.
        EXPECT_EQ(opening.IsCompleted(), !c.position && !c.rotation) << "the wait lasts the motion";
        Seconds(0.3);
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
        EXPECT_TRUE(opening.Result());
        EXPECT_EQ(lines, (Lines{"D start", "D end", "D open"}));
        EXPECT_NEAR(Yaw(door), c.openYaw, 0.01f);
        EXPECT_NEAR(Slide(door), c.openSlide, 0.001f);

        lines.clear();
        Engine::Task<bool> closing = door.Interact({});
        EXPECT_FALSE(door.IsOpen());
        Seconds(0.6);
        ASSERT_TRUE(closing.IsCompletedSuccessfully());
        EXPECT_EQ(lines, (Lines{"D start", "D end", "D close"}));
        EXPECT_NEAR(Yaw(door), 0.0f, 0.01f);
        EXPECT_NEAR(Slide(door), 0.0f, 0.001f);
        // Holds the noises of both interactions, as the list is not cleared between opening and
        // closing.
        EXPECT_EQ(Noises(), c.noises);
        EXPECT_EQ(Testing::SoundLines(audio), (Lines{"play DoorOpen at D", "play DoorClose at D"}));
        // Removed before the next row makes another door named "D"; the frame lets the removal
        // take effect.
        world.Destroy(door.gameObject());
        Frames(1);
    }
}

TEST_F(InteractableOpenCloseTest, TheObstacleIsOffWhileMovingAndCarvesOnlyWhileOpen) {
    InteractableOpenClose& door = MakeDoor("D");
    Engine::NavMeshObstacle& obstacle = Obstacle(door);
    // Set by hand so that the check after the interaction shows the start of the motion clearing
    // it.
    obstacle.carving = true;
    Engine::Task<bool> opening = door.Interact({});
    EXPECT_FALSE(obstacle.enabled());
    EXPECT_FALSE(obstacle.carving);
    Seconds(0.6);
    EXPECT_TRUE(obstacle.enabled());
    EXPECT_TRUE(obstacle.carving);
    Engine::Task<bool> closing = door.Interact({});
    EXPECT_FALSE(obstacle.enabled());
    Seconds(0.6);
    EXPECT_TRUE(obstacle.enabled());
    EXPECT_FALSE(obstacle.carving);
}

// The second call comes 0.2 s into the 0.5 s motion. Had it been taken, there would be a second
// start line, a second run of the reaction and a Strong noise for closing.
TEST_F(InteractableOpenCloseTest, ASecondInteractionDuringTheMotionChangesNothing) {
    InteractableOpenClose& door = MakeDoor("D");
    Testing::ScriptedReaction& reaction = Reaction(door.gameObject(), "reaction");
    Engine::Task<bool> first = door.Interact({});
    Seconds(0.2);
    Engine::Task<bool> second = door.Interact({});
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << "ignored at once";
    EXPECT_TRUE(second.Result()) << "it still counts as done for the caller";
    EXPECT_TRUE(door.IsOpen());
    Seconds(0.4);
    EXPECT_EQ(lines, (Lines{"D start", "reaction start", "reaction end", "D end", "D open"}));
    EXPECT_EQ(reaction.runs, 1);
    EXPECT_EQ(Noises(), (std::vector<NoiseIntensity>{NoiseIntensity::Medium}));
}

// A reaction that throws or is cancelled passes its outcome on to the interaction's task, and the
// end and open events are left out. With no reaction, cancelling just stops the motion and the
// interaction completes with its usual events. In each case the door counts as open, is no longer
// moving and accepts the next call.
TEST_F(InteractableOpenCloseTest,
       ACancelledOrFailedResponseLeavesTheDoorAtRestWithItsObstacleButReportsNoEnd) {
    struct Case {
        const char* name;
        bool reactionFails;  // else the reaction waits on the token and the token is cancelled
        bool reaction;
        bool faulted, cancelled;
        Lines lines;
    };
    const Case cases[] = {
        {"failing reaction", true, true, true, false, {"D start", "reaction start"}},
        {"cancelled reaction", false, true, false, true, {"D start", "reaction start"}},
        {"cancelled, no reaction", false, false, false, false, {"D start", "D end", "D open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        InteractableOpenClose& door = MakeDoor("D");
        if (c.reaction) {
            Testing::ScriptedReaction& reaction = Reaction(door.gameObject(), "reaction", 0.2);
            reaction.fails = c.reactionFails;
            if (!c.reactionFails) {
                // Longer than the 0.2 s before the cancel, so the reaction is still waiting on the
                // token when it is cancelled.
                reaction.waitSeconds = 2.0;
            }
        }
        Engine::CancellationTokenSource source;
        Engine::Task<bool> opening = door.Interact(source.Token());
        // Less than half of the motion, so a door stopped here is far from its 90 degrees.
        Seconds(0.2);
        if (!c.reactionFails) {
            source.Cancel();
        }
        Seconds(0.5);
        ASSERT_TRUE(opening.IsCompleted());
        EXPECT_EQ(opening.IsFaulted(), c.faulted);
        EXPECT_EQ(opening.IsCanceled(), c.cancelled);
        (void)opening.Exception();
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(door.IsOpen());
        EXPECT_FALSE(door.Moving());
        EXPECT_TRUE(Obstacle(door).enabled());
        EXPECT_TRUE(Obstacle(door).carving) << "back on, carving, as the door is open";
        if (!c.reactionFails) {
            // Checked only in the cancelled rows, as the token of the failing row is never
            // cancelled.
            EXPECT_LT(Yaw(door), 80.0f) << "a cancelled token stops the door where it is";
        }

        // The door takes the next interaction.
        lines.clear();
        // The script is reset so that the reaction neither fails nor waits, and the next
        // interaction can run to its end.
        for (auto* reaction : door.gameObject().GetComponents<Testing::ScriptedReaction>()) {
            reaction->fails = false;
            reaction->waitSeconds = 0.0;
        }
        Engine::Task<bool> closing = door.Interact({});
        Seconds(0.6);
        EXPECT_TRUE(closing.IsCompletedSuccessfully());
        EXPECT_FALSE(door.IsOpen());
        // Only the first and last lines are compared, because rows with a reaction have its lines
        // in between.
        EXPECT_EQ(lines.front(), "D start");
        EXPECT_EQ(lines.back(), "D close");
        world.Destroy(door.gameObject());
        Frames(1);
    }
}

// Covers both calls with each pair of arguments that gives a different result: a snap, an
// animation and a change of state alone.
TEST_F(InteractableOpenCloseTest, SetOpenAndSetClosedFollowTheirMatrix) {
    enum class Call { Open, Close };
    struct Case {
        const char* name;
        Call call;
        bool updateMotion, doAnimation;
        float yawAtOnce, yawAfter;
        Lines lines;
        std::vector<NoiseIntensity> noises;
        bool carving;
    };
    // A snap raises the open or close event and makes no noise; an animation makes the noise and
    // raises no event; a change of state alone does neither and leaves the panel where it is. In
    // all rows the obstacle's carving follows the new state, even when the panel has not moved.
    const Case cases[] = {
        {"SetOpen snap", Call::Open, true, false, 90.0f, 90.0f, {"D open"}, {}, true},
        {"SetOpen animated", Call::Open, true, true, 0.0f, 90.0f, {}, {NoiseIntensity::Medium}, true},
        {"SetOpen state only", Call::Open, false, false, 0.0f, 0.0f, {}, {}, true},
        {"SetClosed snap", Call::Close, true, false, 0.0f, 0.0f, {"D close"}, {}, false},
        {"SetClosed animated", Call::Close, true, true, 90.0f, 0.0f, {}, {NoiseIntensity::Strong}, false},
        {"SetClosed state only", Call::Close, false, false, 90.0f, 90.0f, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractableOpenClose& door = MakeDoor("D");
        // Closing starts from an open door, opened by a snap so that it is at 90 degrees at once.
        // The lists are cleared after this to drop the event it raises.
        if (c.call == Call::Close) {
            door.SetOpen(true, false).Forget();
        }
        lines.clear();
        noise.noises.clear();
        Engine::Task<> call = c.call == Call::Open ? door.SetOpen(c.updateMotion, c.doAnimation)
                                                   : door.SetClosed(c.updateMotion, c.doAnimation);
        // Read before any time passes, which separates a snap, already at its target, from an
        // animation still at its start.
        EXPECT_NEAR(Yaw(door), c.yawAtOnce, 0.01f);
        Seconds(0.6);
        ASSERT_TRUE(call.IsCompletedSuccessfully());
        EXPECT_EQ(door.IsOpen(), c.call == Call::Open);
        EXPECT_NEAR(Yaw(door), c.yawAfter, 0.01f);
        EXPECT_EQ(lines, c.lines) << "never the start and end events";
        EXPECT_EQ(Noises(), c.noises);
        EXPECT_TRUE(Obstacle(door).enabled());
        EXPECT_EQ(Obstacle(door).carving, c.carving);
        world.Destroy(door.gameObject());
        Frames(1);
    }
}

TEST_F(InteractableOpenCloseTest, AnAnimatedCloseDuringAnOpeningEndsTheInteractionWithTheStateItSet) {
    InteractableOpenClose& door = MakeDoor("D");
    Engine::Task<bool> opening = door.Interact({});
    Seconds(0.2);
    // Starts 0.2 s into the opening and replaces its motion, so the interaction no longer has
    // anything to wait for.
    Engine::Task<> closing = door.SetClosed(true, true);
    Frames(1);
    EXPECT_TRUE(opening.IsCompletedSuccessfully()) << "the killed motion ends the interaction's wait";
    // The animated close raises no events itself. These lines are the interaction's own ending,
    // which reports "close" because the state had changed by the time it finished.
    EXPECT_EQ(lines, (Lines{"D start", "D end", "D close"}));
    EXPECT_FALSE(door.Moving());
    Seconds(0.6);
    EXPECT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_NEAR(Yaw(door), 0.0f, 0.01f);
    // Medium from the interaction and Strong from the animated close, so the interrupted opening
    // adds no further noise.
    EXPECT_EQ(Noises(), (std::vector<NoiseIntensity>{NoiseIntensity::Medium, NoiseIntensity::Strong}));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
