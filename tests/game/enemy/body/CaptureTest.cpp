/*
 * Places bodies around a capture device, starts tries by hand and compares what was captured, in
 * which order and at what second. The fixture and the bodies write into one shared list of lines,
 * so the order of the events is tested along with their content. Each test builds its scene first,
 * then settles it, and only then tries a capture. The tests cover a single try, the chain of
 * repeated tries, and the components that react on the enemy or on the device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemy/body/attacks/EnemyPlayerCatcher.h"
#include "game/enemy/body/capture/CaptureEffects.h"
#include "game/enemy/body/capture/RadiusCapturer.h"
#include "game/interaction/interactables/Interactable.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

namespace Zundrel::Game::IA::Capture {
namespace {

using Enemy::Testing::Lines;

// A device at the origin that counts its tries.
class CountingCapturer final : public RadiusCapturer {
public:
    int tries = 0;
    // The count goes up before the base call, so a try that finds nothing is counted too. Being an
    // override, it also sees the tries that another component starts through the base type.
    void TryCapture() override {
        ++tries;
        RadiusCapturer::TryCapture();
    }
};

// A capture device at the origin of default radius; every capture is noted with the game time in seconds.
class CaptureTest : public ::testing::Test, protected Enemy::Testing::EnemyBodyWorld {
protected:
    CaptureTest() {
        physics.Install(loop);
        device = &Object("Trap");
        capturer = &device->AddComponent<CountingCapturer>();
        capturer->OnCaptureCapturable().Add([this](Capturable* captured) {
            // Rounding to whole seconds absorbs the frame spent in Settle and the step of the
            // clock: a capture at 1.02 s is noted as "1".
            lines.push_back(std::to_string(std::lround(world.clock.time)) + " " +
                            captured->gameObject().name);
        });
    }

    // A body whose sphere collider of radius 0.5 stands at x; capturable unless told otherwise.
    Engine::SceneObject& Body(const char* name, float x, bool capturable = true) {
        Engine::SceneObject& body = Object(name);
        body.transform().SetPosition({x, 0.0f, 0.0f});
        body.AddComponent<Engine::SphereCollider>();
        if (capturable) {
            // The lambda keeps the pointer and not a copy of the text, so the name must outlive
            // the body; the string literals used here do.
            body.AddComponent<Capturable>().OnCapture().Add(
                [this, name] { lines.push_back(std::string("caught ") + name); });
        }
        return body;
    }
    // Call it once the scene is complete and before the first try, so that the starts of all added
    // components have run and a frame has passed.
    void Settle() {
        world.RunStarts();
        Frames(1);
    }

    // The base class is built before this member, so the world already exists when the physics
    // takes it.
    Engine::PhysicsWorld physics{world};
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Audio::Testing::FakeAudioProvider audio;
    Engine::SceneObject* device = nullptr;
    CountingCapturer* capturer = nullptr;
};

TEST_F(CaptureTest, EachCapturableWithinReachIsCapturedOnceAndEveryCaptureIsReported) {
    Engine::SceneObject& guard = Body("Guard", 1.4f);  // its sphere reaches 0.9 m from the device
    // Its sphere ends at 1.6 - 0.5 = 1.1 m, just out of reach, while the guard's 0.9 m is within:
    // the two bodies pin the default radius from both sides.
    Body("Far", 1.6f);
    // Well within reach, but with nothing to capture, so it must leave no line.
    Body("Wall", 0.8f, false);
    // The collider lies on a child without its own Capturable: the device does not find the parent.
    Engine::SceneObject& dog = Object("Dog");
    dog.AddComponent<Capturable>();
    Engine::SceneObject& paw = Object("Paw", &dog);
    paw.transform().SetPosition({0.0f, 0.0f, 0.5f});
    paw.AddComponent<Engine::SphereCollider>();
    auto& catcher = guard.AddComponent<Enemy::EnemyPlayerCatcher>();
    auto& sight = guard.AddComponent<IA::Testing::FakeSight>();
    guard.AddComponent<StopEnemyPlayerCatcherOnCapture>().enemyPlayerCatcher = &catcher;
    // The field takes the whole scene object and not the sight itself, unlike the catcher above.
    guard.AddComponent<StopEnemySeePlayerOnCapture>().seeTargetAbility = &guard;
    Settle();

    capturer->TryCapture();
    // The capturable's own event comes first and the device's report second.
    EXPECT_EQ(lines, (Lines{"caught Guard", "0 Guard"}));
    EXPECT_FALSE(catcher.enabled()) << "the catcher stops at once";
    EXPECT_FALSE(sight.enabled()) << "and the sight";
    EXPECT_TRUE(capturer->CaptureDone());
    EXPECT_FALSE(dog.GetComponent<Capturable>()->Captured());

    capturer->TryCapture();
    EXPECT_EQ(lines.size(), 2u) << "nothing new: no capture, no report";

    // The reset clears only what the device remembers; the guard keeps its captured state.
    capturer->DOReset();
    EXPECT_FALSE(capturer->CaptureDone());
    EXPECT_TRUE(guard.GetComponent<Capturable>()->Captured()) << "a reset frees nothing";

    // A capture handed to the device reports one captured before too, without capturing it again.
    capturer->Capture(*guard.GetComponent<Capturable>());
    EXPECT_EQ(lines, (Lines{"caught Guard", "0 Guard", "0 Guard"}));
    EXPECT_TRUE(capturer->CaptureDone());
}

TEST_F(CaptureTest, TheSecondTryChainGoesOnWhileTriesFindSomethingNew) {
    auto& again = device->AddComponent<TrySecondCaptureOnCapture>();
    again.timeAdapter = &time;
    again.ctProvider = &tokens;
    Body("Guard", 1.0f);
    Engine::SceneObject& cook = Body("Cook", 5.0f);
    Settle();

    capturer->TryCapture();
    Seconds(0.5);
    // The cook first stands at 5 m, so the try at 0 s takes the guard alone. Moved at 0.5 s, he is
    // found by the try at 1 s, and that success leads to one more at 2 s. It finds nothing and the
    // chain ends; were it to go on each second, the 4.5 s run would count more than 3 tries.
    cook.transform().SetPosition({-1.0f, 0.0f, 0.0f});  // walks into the trap before the second try
    Seconds(4.0);
    EXPECT_EQ(lines, (Lines{"caught Guard", "0 Guard", "caught Cook", "1 Cook"}));
    EXPECT_EQ(capturer->tries, 3) << "the third try, a second after the cook's capture, found nothing";
}

TEST_F(CaptureTest, TheDeviceSideReactionsHoldTheEnemyReleaseTheHeldObjectCloseAndSound) {
    Engine::SceneObject& guard = Body("Guard", 1.0f);
    guard.AddComponent<IA::Testing::FakeEnemyWalker>();
    Engine::SceneObject& cell = Object("Cell");
    cell.transform().SetPosition({0.0f, 0.0f, 20.0f});
    Engine::SceneObject& bait = Object("Bait", device);
    bait.transform().SetPosition({0.0f, 1.0f, 0.0f});
    Engine::SceneObject& lid = Object("Lid");
    auto& lidInteractable = lid.AddComponent<Interaction::Interactable>();
    device->AddComponent<MoveCapturableEnemyToPositionOnCapture>().transformWhereMove = &cell;
    device->AddComponent<SetNullParentOnCapture>().objToSetNullParent = &bait;
    device->AddComponent<DisableInteractableOnCapture>().interactable = &lid;
    auto& sound = device->AddComponent<PlaySoundOnCapture>();
    sound.audioName = "TrapClosed";
    sound.audioProvider = &audio;
    Engine::SceneObject& crate = Body("Crate", 0.5f);  // captured too, but it has no walker: it stays
    Settle();

    capturer->TryCapture();
    // Only the walker is carried to the cell, although both bodies are captured by the same try.
    EXPECT_EQ(guard.transform().position(), Engine::Vector3(0.0f, 0.0f, 20.0f));
    EXPECT_EQ(crate.transform().position(), Engine::Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(bait.transform().parent(), nullptr);
    // The bait hung 1 m above a device at the origin, so losing the parent must not shift it in
    // the world.
    EXPECT_EQ(bait.transform().position(), Engine::Vector3(0.0f, 1.0f, 0.0f)) << "left where it hung";
    EXPECT_FALSE(lidInteractable.Enabled());
    // Two sounds, because the guard and the crate each raise the device's event.
    EXPECT_EQ(audio.SoundsOf("PlaySound"), (std::vector<std::string>{"TrapClosed", "TrapClosed"}))
        << "one sound a capture";
}

}  // namespace
}  // namespace Zundrel::Game::IA::Capture
