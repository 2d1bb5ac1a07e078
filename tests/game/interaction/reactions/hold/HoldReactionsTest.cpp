/*
 * Checks the reactions that accompany a timed hold on a drawer: following movement and rotation,
 * begin and cancel sounds, choosing the object nearest to the player, and a delayed reset. Each
 * case builds a dormant drawer, adds its reaction, then calls Open, which wakes the drawer, runs a
 * frame and starts the hold. From there Seconds advances the hold, and StopInteraction breaks it
 * off. The hold image on the canvas is shared by the hold and the following reactions, so its fill
 * is the common measure of progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "game/interaction/interactables/InteractableHoldTime.h"
#include "game/interaction/interface/IOnReset.h"
#include "game/interaction/reactions/hold/BeginAndCancelReactions.h"
#include "game/interaction/reactions/hold/HoldFollowReactions.h"
#include "game/world/interface/INoiseManager.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerMovement.h"

namespace Zundrel::Game::Interaction {
namespace {

using Environment::Noise::NoiseIntensity;

class FakeNoise final : public Environment::Noise::INoiseManager {
public:
    std::vector<NoiseIntensity> added;
    bool SilentMode() const override { return false; }
    void SetSilentMode(bool) override {}
    // Both overloads end in the same list, so a test sees one entry per noise whichever form the
    // reaction calls.
    void AddNoise(Engine::Vector3 position, Environment::Noise::NoiseIntensity intensity, float) override {
        AddNoise(position, intensity);
    }
    void AddNoise(Engine::Vector3, NoiseIntensity intensity) override { added.push_back(intensity); }
    void SetToSilence() override {}
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity>& OnNoise() override {
        return onNoise;
    }
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity> onNoise;
};

class FakeCapturer final : public IA::Capture::Capturer {
public:
    // Writes the state inherited from Capturer directly, so a test can pose a finished capture
    // without playing one.
    void SetDone(bool done) { captureDone_ = done; }
    void TryCapture() override {}
};

// A part of a room that counts its resets.
class CountedReset final : public Engine::Component, public Resetables::IOnReset {
public:
    int resets = 0;
    void DOReset() override { ++resets; }
};

// A base listed ahead of InteractionWorld in the fixture is built before it and destroyed after
// it, so the raw pointers that scene components keep to these services stay valid while the world
// is torn down.
struct Services {
    Utils::Testing::FakeTimeAdapter time;
    FakeNoise noise;
    Player::Testing::FakePlayerMovement movement;
    Player::Testing::FakePlayer player;
};

// A drawer that takes 2 s of holding, with the HUD's hold image.
class HoldReactionsTest : public ::testing::Test, protected Services, protected Testing::InteractionWorld {
protected:
    HoldReactionsTest() {
        canvas.holdingImage = &Object("HoldImage").AddComponent<Engine::Image>();
        NewDrawer();
    }
    // A new drawer, not yet awake, for the reactions a test adds to it.
    void NewDrawer() {
        // Points drawer and hold at the newest drawer, so a looping test gets a new one per case.
        // Reactions for a case have to be added after this call and before Open.
        drawer = &world.CreateDormant("Drawer", nullptr, scene);
        hold = &drawer->AddComponent<InteractableHoldTime>();
        hold->Inject(&canvas, &audio);
        hold->holdingTime = 2.0f;
        hold->audioName = "Creak";
    }
    // Interact comes after waking and one frame, and its task is let go, so the test can steer the
    // hold with time and StopInteraction.
    void Open() {
        world.Awaken(*drawer);
        Frames(1);
        hold->Interact({}).Forget();
    }
    Engine::SceneObject* drawer = nullptr;
    InteractableHoldTime* hold = nullptr;
};

TEST_F(HoldReactionsTest, AMovedObjectFollowsTheHoldAndGlidesBackWhenItIsStoppedOrCompleted) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completed" : "stopped");
        NewDrawer();
        Engine::SceneObject& front = Object("Front");
        Engine::SceneObject& out = Object("Out");
        // The path runs from z = 0 to z = 1, so the position can be compared with the image's fill
        // without conversion.
        out.transform().SetPosition({0.0f, 0.0f, 1.0f});
        auto& move = drawer->AddComponent<MoveObjectOnHoldingInteractionBegin>();
        move.Inject(&canvas);
        move.objectTransform = &front;
        move.finalTransform = &out;
        Open();
        Seconds(1.0);
        // Half the hold: the drawer trails the image's fill by at most a step.
        EXPECT_GT(front.transform().position().z, 0.3f);
        EXPECT_LE(front.transform().position().z, canvas.holdingImage->fillAmount());
        if (complete) {
            // 1.0 s plus 1.2 s passes the 2 s hold, so it completes by itself; the other branch
            // breaks it off halfway.
            Seconds(1.2);
        } else {
            hold->StopInteraction();
        }
        // Half a second is enough for the way back, after which the moving flag has to be down as
        // well.
        Seconds(0.5);
        EXPECT_NEAR(front.transform().position().z, 0.0f, 1e-3f);
        EXPECT_FALSE(move.moving);
    }
    EXPECT_TRUE(log.Contains("DOING LERP"));
}

TEST_F(HoldReactionsTest, ATurnedObjectKeepsItsLastAngleUnlessItResetsOnComplete) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "resets" : "keeps");
        NewDrawer();
        Engine::SceneObject& lid = Object("Lid");
        auto& turn = drawer->AddComponent<RotateObjectOnHoldingInteractionBegin>();
        turn.Inject(&canvas);
        turn.objectTransform = &lid;
        turn.finalRotation = {0.0f, 90.0f, 0.0f};
        turn.resetOnComplete = reset;
        Open();
        Seconds(1.0);
        // The hold is stopped halfway and not completed, so the reset that resetOnComplete asks
        // for also has to happen on a stop.
        hold->StopInteraction();
        Seconds(0.5);
        const float y = lid.transform().eulerAngles().y;
        if (reset) {
            EXPECT_NEAR(y, 0.0f, 0.1f);
        } else {
            // Half of the 90 degree turn would be 45; the wide limits only require that the lid
            // stopped clearly between start and end.
            EXPECT_GT(y, 20.0f);
            EXPECT_LT(y, 85.0f);
        }
    }
}

TEST_F(HoldReactionsTest, TheCancelSoundReplacesTheHoldSoundOncePerBegin) {
    auto& cancel = drawer->AddComponent<PlaySoundOnCancelHoldInteraction>();
    cancel.audioName = "Slam";
    cancel.noiseIntensity = NoiseIntensity::Medium;
    cancel.audioProvider = &audio;
    cancel.noiseManager = &noise;
    Open();
    Seconds(0.5);
    hold->StopInteraction();
    // The second stop without a new begin repeats only the hold's own stop of Creak; the reaction
    // adds neither another Slam nor another noise.
    hold->StopInteraction();
    std::vector<std::string> calls;
    for (const auto& call : audio.calls) {
        calls.push_back(call.method + " " + call.sound);
    }
    // Creak starts with the hold. The first stop ends it, then the reaction silences the drawer's
    // sounds and plays Slam, an order that keeps Slam from being silenced too.
    EXPECT_EQ(calls, (std::vector<std::string>{"Play3DSoundAtTransform Creak", "Stop3DSoundOfTransform Creak",
                                               "StopAll3DSoundOfTransform ", "Play3DSoundAtTransform Slam",
                                               "Stop3DSoundOfTransform Creak"}));
    EXPECT_EQ(noise.added, std::vector<NoiseIntensity>{NoiseIntensity::Medium});
}

TEST_F(HoldReactionsTest, TheBeginSoundPlaysAtTheObjectWithItsNoise) {
    auto& begin = drawer->AddComponent<PlaySoundOnInteractionBegin>();
    begin.audioName = "Click";
    begin.audioProvider = &audio;
    begin.noiseManager = &noise;
    Open();
    // The begin reaction sounds before the hold's own sound starts.
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Click", "Creak"}));
    // The intensity was not set here, so this is the reaction's default. A noise is still
    // reported, once.
    EXPECT_EQ(noise.added, std::vector<NoiseIntensity>{NoiseIntensity::Silence});
}

TEST_F(HoldReactionsTest, TheListedObjectNearestToThePlayerIsSwitchedOnAndATieGoesToTheFirst) {
    struct Case {
        float playerX;
        const char* expected;
    };
    // With the objects at -2 and 2, a player at -1 is 1 away from Left and 3 from Right. At 0 both
    // are 2 away, and the first in the list wins.
    for (const Case c : {Case{-1.0f, "Left"}, Case{1.0f, "Right"}, Case{0.0f, "Left"}}) {
        SCOPED_TRACE(c.expected);
        NewDrawer();
        Engine::SceneObject& body = Object("Body");
        body.transform().SetPosition({c.playerX, 0.0f, 0.0f});
        movement.controller = &body.AddComponent<Engine::CharacterController>();
        player.playerMovement = &movement;
        Engine::SceneObject& left = Object("Left");
        left.transform().SetPosition({-2.0f, 0.0f, 0.0f});
        Engine::SceneObject& right = Object("Right");
        right.transform().SetPosition({2.0f, 0.0f, 0.0f});
        left.SetActive(false);
        right.SetActive(false);
        auto& closest = drawer->AddComponent<ActiveClosestToPlayerObjectOnInteractionBegin>();
        closest.objetcsToCheckClosest = {&left, &right};
        closest.player = &player;
        Open();
        EXPECT_TRUE((std::string(c.expected) == "Left" ? left : right).activeSelf());
        // Exactly one of the two may be on; the check before it would also pass with both active.
        EXPECT_NE(left.activeSelf(), right.activeSelf());
    }
}

TEST_F(HoldReactionsTest, TheResettableIsResetAfterTheWaitUnlessTheCaptureIsDone) {
    for (const bool captured : {false, true}) {
        SCOPED_TRACE(captured ? "captured" : "free");
        NewDrawer();
        auto& capturer = Object("Trap").AddComponent<FakeCapturer>();
        capturer.SetDone(captured);
        Engine::SceneObject& room = Object("Room");
        auto& resetable = room.AddComponent<CountedReset>();
        // The counter and the Resetable share the room object, so a reset of the room shows up as
        // one count.
        room.AddComponent<Resetables::Resetable>();
        auto& reaction = drawer->AddComponent<ResetResetableCapturerOnInteractionBegin>();
        reaction.capturer = &capturer;
        reaction.resetable = room.GetComponent<Resetables::Resetable>();
        reaction.waitSeconds = 1.0f;
        reaction.timeAdapter = &time;
        reaction.ctProvider = &tokens;
        Open();
        // The wait is 1 s: after 0.8 s nothing may have happened, and 0.4 s later, at 1.2 s, it is
        // over.
        Seconds(0.8);
        EXPECT_EQ(resetable.resets, 0);
        Seconds(0.4);
        EXPECT_EQ(resetable.resets, captured ? 0 : 1);
    }
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
