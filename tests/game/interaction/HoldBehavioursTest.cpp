/*
 * Checks the behaviours that follow a timed hold or a plain interaction: objects that slide or
 * turn, particle effects and a progress bar. Most tests share one crank; a behaviour is built on a
 * dormant object, pointed at the crank and awakened, then driven by beginning a hold, stepping
 * time and stopping it. A stop has two meanings here: before the holding time is up it breaks the
 * hold off, and afterwards it is the moment at which a finished move may return.
 */
#include <gtest/gtest.h>

#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/InteractableHoldTime.h"
#include "game/interaction/interactables/hold/HoldParticleBehaviours.h"
#include "game/interaction/interactables/hold/HoldTweenBehaviours.h"
#include "game/interaction/interactables/hold/ProgressOnHoldTimeInteraction.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {
namespace {

namespace Engine = Zundrel::Engine;
using Zundrel::Game::Interaction::InteractableHoldTime;

using FakeTime = Zundrel::Utils::Testing::FakeTimeAdapter;

// Allows for the small errors that build up over many time steps. Angles are compared as plain
// numbers, so 360 would not match 0.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A crank that takes 2 s of holding.
class HoldBehavioursTest : public ::testing::Test,
                           protected Zundrel::Game::Interaction::Testing::InteractionWorld {
protected:
    HoldBehavioursTest() {
        hold = &Object("Crank").AddComponent<InteractableHoldTime>();
        hold->Inject(&canvas, &audio);
        // The steps in the tests are chosen around this value: 1.0 s is halfway through a hold and
        // 2.1 s is just past its end.
        hold->holdingTime = 2.0f;
    }
    // A handle at (1, 0, 0) that a move behaviour slides to (1, 0, 5).
    MoveObjectOnInteractHoldingTime& Mover(bool returnToStart) {
        Engine::SceneObject& handle = Object("Handle");
        handle.transform().SetPosition({1.0f, 0.0f, 0.0f});
        Object("End").transform().SetPosition({1.0f, 0.0f, 5.0f});
        // Dormant until the hold, the handle and the target are set, so the behaviour wakes with
        // its references in place.
        Engine::SceneObject& object = world.CreateDormant("Mover", nullptr, scene);
        auto& mover = object.AddComponent<MoveObjectOnInteractHoldingTime>();
        mover.interactableHoldTime = hold;
        mover.objectTransform = &handle;
        mover.finalTransform = world.FindObjectByName("End");
        mover.returnToOriginalPositionWhenFinished = returnToStart;
        world.Awaken(object);
        return mover;
    }
    // Looks the handle up by name, so Mover must have run and only one "Handle" should exist at a
    // time.
    Engine::Vector3 Handle() const { return world.FindObjectByName("Handle")->transform().position(); }

    InteractableHoldTime* hold = nullptr;
    FakeTime time;
};

TEST_F(HoldBehavioursTest, AMoveFollowsTheHoldAndGoesBackQuicklyWhenTheHoldIsStopped) {
    Mover(false);
    // Forget lets the hold run on without being awaited, while the test steps time.
    hold->Interact({}).Forget();
    Seconds(1.0);
    // Only asks that the handle is well on its way at half time; the exact point depends on the
    // curve of the move, which is not pinned down here.
    EXPECT_GT(Handle().z, 0.5f);
    EXPECT_LT(Handle().z, 5.0f);
    hold->StopInteraction();
    // The way back must fit in 0.3 s although the way out had taken 1 s.
    Seconds(0.3);
    ExpectNear(Handle(), {1.0f, 0.0f, 0.0f});
}

TEST_F(HoldBehavioursTest, AfterACompletedHoldTheMoveStaysOrReturnsAtTheNextStopAsConfigured) {
    for (const bool returnToStart : {false, true}) {
        SCOPED_TRACE(returnToStart ? "returns" : "stays");
        MoveObjectOnInteractHoldingTime& mover = Mover(returnToStart);
        hold->Interact({}).Forget();
        Seconds(2.1);
        ExpectNear(Handle(), {1.0f, 0.0f, 5.0f});
        // The hold is already complete, so this stop does not interrupt it. The handle has waited
        // at the end until now, and only a mover set to return goes back.
        hold->StopInteraction();
        Seconds(0.3);
        ExpectNear(Handle(),
                   returnToStart ? Engine::Vector3(1.0f, 0.0f, 0.0f) : Engine::Vector3(1.0f, 0.0f, 5.0f));
        // The next round creates objects with the same names, and an old mover would still be tied
        // to the shared hold.
        world.DestroyImmediate(mover.gameObject());
        world.DestroyImmediate(*world.FindObjectByName("Handle"));
        world.DestroyImmediate(*world.FindObjectByName("End"));
    }
}

TEST_F(HoldBehavioursTest, ARotationTurnsBackWhenAHoldIsStoppedAndStaysOnceAHoldCompleted) {
    Engine::SceneObject& wheel = Object("Wheel");
    Engine::SceneObject& object = world.CreateDormant("Rotator", nullptr, scene);
    auto& rotator = object.AddComponent<RotateObjectOnInteractHoldingTime>();
    rotator.interactableHoldTime = hold;
    rotator.objectTransform = &wheel;
    rotator.finalRotation = {0.0f, 90.0f, 0.0f};
    rotator.doLocalRotation = true;
    world.Awaken(object);
    // A hold broken off halfway: the wheel must be back at its starting angle within 0.3 s.
    hold->Interact({}).Forget();
    Seconds(1.0);
    hold->StopInteraction();
    Seconds(0.3);
    ExpectNear(wheel.transform().localEulerAngles(), {0.0f, 0.0f, 0.0f});

    // The same rotator is used again, which also shows that a broken hold does not spoil the next
    // one. This time the hold completes, so the stop must leave the wheel at 90 degrees.
    hold->Interact({}).Forget();
    Seconds(2.1);
    ExpectNear(wheel.transform().localEulerAngles(), {0.0f, 90.0f, 0.0f});
    hold->StopInteraction();
    Seconds(0.3);
    ExpectNear(wheel.transform().localEulerAngles(), {0.0f, 90.0f, 0.0f});
}

TEST_F(HoldBehavioursTest, ParticlesStartAfterTheirDelayOnEachBeginAndStopWithTheHold) {
    Engine::SceneObject& sparks = Object("Sparks");
    auto& effect = sparks.AddComponent<Engine::ParticleEffect>();
    // Ensures the effect is silent to begin with, so that playing later can only be the
    // behaviour's doing.
    effect.playOnAwake = false;
    effect.Stop();
    Engine::SceneObject& object = world.CreateDormant("Particles", nullptr, scene);
    auto& particles = object.AddComponent<PlayParticleSystemOnInteractionHoldTime>();
    particles.interactable = hold;
    particles.particleSystem = &effect;
    // The checks fall on both sides of this delay: at 0.2 s nothing plays yet, at 0.4 s the effect
    // does.
    particles.activationDelayOnMilliseconds = 300;
    particles.timeAdapter = &time;
    particles.ctProvider = &tokens;
    world.Awaken(object);

    hold->Interact({}).Forget();
    Seconds(0.2);
    EXPECT_FALSE(effect.isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(effect.isPlaying());
    hold->StopInteraction();
    // Checked without stepping time: the stop has to take effect within the call.
    EXPECT_FALSE(effect.isPlaying());

    hold->Interact({}).Forget();
    // Cancels while the delay is still running, then waits 0.5 s, well past the 300 ms. This comes
    // last because a cancelled source stays cancelled.
    tokens.source.Cancel();
    Seconds(0.5);
    EXPECT_FALSE(effect.isPlaying()) << "a cancelled app token cancels the delayed play";
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "")) << "and the cancellation is not an error";
}

TEST_F(HoldBehavioursTest, BeginParticlesPlayOnlyForInteractionsThatPassedTheirConditions) {
    auto& effect = Object("Dust").AddComponent<Engine::ParticleEffect>();
    effect.Stop();
    Engine::SceneObject& doorObject = Object("Door");
    auto& door = doorObject.AddComponent<Zundrel::Game::Interaction::Interactable>();
    Engine::SceneObject& object = world.CreateDormant("Particles", nullptr, scene);
    auto& particles = object.AddComponent<PlayParticleSystemOnInteractionBegin>();
    particles.interactable = &door;
    particles.particleSystem = &effect;
    particles.timeAdapter = &time;
    particles.ctProvider = &tokens;
    world.Awaken(object);

    // Two attempts that must not start the effect: one that bypasses the conditions and one on a
    // disabled door. Both are made before the single check below.
    door.InteractWithoutCondition({}).Forget();
    door.SetEnabled(false);
    door.Interact({}).Forget();
    Seconds(0.2);
    EXPECT_FALSE(effect.isPlaying());
    door.SetEnabled(true);
    // The same door and behaviour, now enabled, do start the effect. This shows that the silence
    // before was a decision and not a missing connection.
    door.Interact({}).Forget();
    Seconds(0.2);
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(HoldBehavioursTest, TheProgressBarSlidesWithTheProgressAndGoesBackOnReset) {
    Engine::SceneObject& bar = Object("Bar");
    bar.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Engine::SceneObject& end = Object("BarEnd");
    end.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& progress =
        Object("Progress")
            .AddComponent<Zundrel::Game::Interaction::Interactables::ProgressBarOnHoldTimeInteraction>();
    progress.progressBarTransform = &bar;
    progress.endProgressBarTransform = &end;
    // The bar and its end are assigned on an object that is already live, so the starts are run
    // only after both are set.
    world.RunStarts();
    progress.UpdateProgress(0.25f);
    // A quarter of the way from x = 0 to x = 10.
    ExpectNear(bar.transform().position(), {2.5f, 0.0f, 0.0f});
    // Progress above 1 is held at the end: the bar stops at x = 10 instead of running on to 30.
    progress.UpdateProgress(3.0f);
    ExpectNear(bar.transform().position(), {10.0f, 0.0f, 0.0f});
    progress.OnReset();
    ExpectNear(bar.transform().position(), {0.0f, 0.0f, 0.0f});
    // Finishing hides the bar by making its object inactive.
    progress.OnFinish();
    EXPECT_FALSE(bar.activeSelf());
}

}  // namespace
}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
