/*
 * Checks that each vibration component turns its trigger into one vibration on a recording device
 * and goes quiet when disabled. The components subscribe when they are enabled, so a test sets a
 * field first and then switches the component off and on to make it listen to the new source.
 * Triggers are fired by hand on the fake player, the event provider, the taser or the fall
 * detector, and the device's count is compared afterwards.
 */
#include "game/player/gadgets/Vibration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/player/gadgets/GadgetWorld.h"

namespace Zundrel::Testing {
namespace {

using namespace Vorn::Code::Game::Interaction::Vibration;
using Game::Player::TaserManager;
using Game::Player::VibrateOnPlayerAttacked;

// The player, with the vibrations on its own object; every vibration lands in the recording device.
class VibrationTest : public GadgetWorld {
protected:
    VibrationTest() {
        playerObject = &world.CreateObject("Player");
        player = &playerObject->AddComponent<FakePlayer>();
    }
    template <class T>
    T& Add(Engine::SceneObject& on) {
        // The `requires` checks below run at compile time: a member is filled if the component
        // type has it and skipped if not, so one helper serves components with different needs.
        T& component = on.AddComponent<T>();
        if constexpr (requires { component.player; }) {
            component.player = player;
        }
        if constexpr (requires { component.settings; }) {
            component.settings = &settings;
        }
        if constexpr (requires { component.checkableEventsProvider; }) {
            component.checkableEventsProvider = &events;
        }
        // Added to a live object it was enabled before its services were set, as injection does first.
        component.SetEnabled(false);
        component.SetEnabled(true);
        return component;
    }
    // A running total since the start of the test, so expected values add up from step to step
    // instead of starting again at zero.
    int Vibrations() const { return vibration.vibrationCount(); }

    Engine::SceneObject* playerObject = nullptr;
    FakePlayer* player = nullptr;
};

TEST_F(VibrationTest, OnlyTheAttackVibrationObeysTheSetting) {
    Add<VibrateOnPlayerAttacked>(*playerObject);
    Add<VibrateOnPlayerJumpscare>(*playerObject);
    Frames(1);
    settings.SetVibration(false);
    // The attack vibration listens to hits and to stuns, and both stay silent while the setting is
    // off. The jumpscare right after still counts, as it does not ask the setting.
    player->onGetHit.Invoke();
    player->onStun.Invoke();
    EXPECT_EQ(Vibrations(), 0);
    player->onJumpscare.Invoke();
    EXPECT_EQ(Vibrations(), 1);

    settings.SetVibration(true);
    player->onGetHit.Invoke();
    EXPECT_EQ(Vibrations(), 2);
    EXPECT_EQ(vibration.records().back().kind, Engine::VibrationKind::OneShot);
}

TEST_F(VibrationTest, AStunWithBothStunVibrationsBuzzesTwice) {
    settings.SetVibration(true);
    Add<VibrateOnPlayerAttacked>(*playerObject);
    Add<VibrateOnPlayerStunt>(*playerObject);
    Frames(1);
    // One stun reaches two independent listeners and their vibrations are not merged, hence 2.
    player->onStun.Invoke();
    EXPECT_EQ(Vibrations(), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "OnVibrate"));
}

TEST_F(VibrationTest, EveryAchieveOfTheWatchedEventVibratesWhileEnabled) {
    auto& onEvent = Add<VibrateOnAchieveCheckableEvent>(world.CreateObject("Alarm"));
    // Add has already enabled the component without this name, so it must be switched off and on
    // to subscribe to the right event.
    onEvent.eventToCheck = "AlarmOn";
    // Enabled before the level achieves or even names the event: the lookup creates it.
    onEvent.SetEnabled(false);
    onEvent.SetEnabled(true);
    auto alarm = events.GetCheckableEvent("AlarmOn");
    // Achieving an event that is already achieved notifies again, so two calls give two
    // vibrations.
    alarm->Achieve();
    alarm->Achieve();
    EXPECT_EQ(Vibrations(), 2);
    onEvent.SetEnabled(false);
    alarm->Achieve();
    EXPECT_EQ(Vibrations(), 2);
    onEvent.SetEnabled(true);
    alarm->Achieve();
    EXPECT_EQ(Vibrations(), 3);
}

TEST_F(VibrationTest, AnEventDroppedByAResetKeepsNoHandlerOfADisabledVibration) {
    auto& onEvent = Add<VibrateOnAchieveCheckableEvent>(world.CreateObject("Alarm"));
    onEvent.eventToCheck = "AlarmOn";
    onEvent.SetEnabled(false);
    onEvent.SetEnabled(true);
    // Holding on to the event lets the test count its handlers after the provider has dropped it.
    auto old = events.GetCheckableEvent("AlarmOn");
    ASSERT_EQ(old->OnAchieve().Count(), 1u);
    events.Reset();
    // The component must unsubscribe from the event it subscribed to. Looking it up by name at
    // this point would yield a new event and leave the handler on the old one.
    onEvent.SetEnabled(false);
    EXPECT_EQ(old->OnAchieve().Count(), 0u);
    // Enabling looks the name up again and so finds the event made after the reset.
    onEvent.SetEnabled(true);
    events.GetCheckableEvent("AlarmOn")->Achieve();
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(VibrationTest, EveryTaserAttackVibratesHitOrNotWhileEnabled) {
    // This taser makes no attack; it merely carries the event that the test fires itself.
    auto& taser = world.CreateObject("Taser").AddComponent<TaserManager>();
    auto& onTaser = Add<VibrateOnUseTaser>(world.CreateObject("Buzz"));
    onTaser.SetEnabled(false);
    onTaser.taserManager = &taser;
    onTaser.SetEnabled(true);
    taser.OnUseTaser.Invoke(true);
    taser.OnUseTaser.Invoke(false);
    EXPECT_EQ(Vibrations(), 2);
    onTaser.SetEnabled(false);
    // Fired while disabled and not made up for later: the total goes from 2 to 3, not to 4.
    taser.OnUseTaser.Invoke(true);
    onTaser.SetEnabled(true);
    taser.OnUseTaser.Invoke(true);
    EXPECT_EQ(Vibrations(), 3);
}

TEST_F(VibrationTest, AFallReportedByTheDetectorOnTheSameObjectVibrates) {
    // The detector has to be there before the vibration is added, because the vibration looks for
    // it on its own object as soon as it is enabled.
    auto& detector = playerObject->AddComponent<FakeFallDetector>();
    auto& onFall = Add<VibrateOnPlayerFalling>(*playerObject);
    detector.onFall.Invoke();
    EXPECT_EQ(Vibrations(), 1);
    onFall.SetEnabled(false);
    detector.onFall.Invoke();
    EXPECT_EQ(Vibrations(), 1);

    // Without a detector the component reports an error naming its object, so a wrong set-up can
    // be found in the scene.
    Add<VibrateOnPlayerFalling>(world.CreateObject("NoDetector"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "VibrateOnPlayerFalling on 'NoDetector'"));
}

TEST_F(VibrationTest, ACutsceneMomentVibratesAtEachCall) {
    auto& cutscene = Add<VibrateDuringCutscene>(world.CreateObject("Cutscene"));
    // Called directly, with no event and no setting involved; repeated calls are not merged.
    cutscene.DoVibrate();
    cutscene.DoVibrate();
    EXPECT_EQ(Vibrations(), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Shitty"));
}

TEST_F(VibrationTest, DisabledPlayerVibrationsStopListening) {
    auto& scare = Add<VibrateOnPlayerJumpscare>(*playerObject);
    auto& stun = Add<VibrateOnPlayerStunt>(*playerObject);
    scare.SetEnabled(false);
    stun.SetEnabled(false);
    player->onJumpscare.Invoke();
    player->onStun.Invoke();
    EXPECT_EQ(Vibrations(), 0);
    // The handlers are really removed, not just ignored: counts cannot be negative, so a sum of 0
    // means both are 0.
    EXPECT_EQ(player->onJumpscare.Count() + player->onStun.Count(), 0u);
}

}  // namespace
}  // namespace Zundrel::Testing
