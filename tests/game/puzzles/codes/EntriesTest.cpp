/*
 * Tests several ways to enter a code or text: turning wheels, a keypad screen, digit storers,
 * checkers struck in order and the device keyboard. The first four are judged against a code
 * registered beforehand in the shared password store, while the keyboard hands its text to an
 * event. Where an entry waits or pauses, the tests start it, step time and look at what was
 * recorded. The wheel and checker fixtures end their setup with one 0.1 s step so that their
 * components can start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interactables/codes/InteractableEnterCode.h"
#include "game/puzzles/codes/CodeScreen.h"
#include "game/puzzles/codes/DigitStorers.h"
#include "game/puzzles/codes/EnterCodeView.h"
#include "game/puzzles/codes/PasswordShowers.h"
#include "game/puzzles/interface/ShowDeviceKeyboardOnInteract.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/puzzles/codes/CodesFixture.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

class EntriesTest : public ::testing::Test, protected CodesWorld {};

class WheelsTest : public EntriesTest {
protected:
    WheelsTest() {
        for (int i = 0; i < 4; ++i) {
            auto& wheel = Object("Wheel").AddComponent<Puzzles::KeyCodeInput>();
            wheels.push_back(&wheel);
            view.keyCodeInputs.emplace_back(&wheel);
        }
        inputs.views = {&view};
        lock.gameInputControllerManager = &inputs;
        lock.passwordsProvider = &passwords;
        lock.passwordID = "Safe";
        auto& reaction = lock.gameObject().AddComponent<ScriptedReaction>();
        reaction.lines = &lines;
        reaction.label = "opens";
        passwords.RegisterPassword("Safe", "4071");
        Seconds(0.1);
    }
    // Writes the wheel fields directly, which enters no code, so a test can pose the wheels first
    // and then enter a code by turning one.
    void Set(std::vector<int> digits) {
        for (size_t i = 0; i < digits.size(); ++i) {
            wheels[i]->value = digits[i];
        }
    }

    Lines lines;
    Input::Testing::FakeGameInputControllerManager inputs;
    Puzzles::EnterCodeView& view = Object("Wheels").AddComponent<Puzzles::EnterCodeView>();
    std::vector<Puzzles::KeyCodeInput*> wheels;
    InteractableEnterCode& lock = Object("Safe").AddComponent<InteractableEnterCode>();
};

TEST_F(WheelsTest, WheelsTurnRoundAndNeverStartOnNine) {
    std::vector<std::string> codes;
    view.CodeEntered().Add([&](const std::string& code) { codes.push_back(code); });
    Set({9, 0, 7, 1});
    // Up from 9 wraps to 0, giving 0071, and down from 0 wraps to 9, giving 0971. Each turn sends
    // the whole code.
    wheels[0]->UpValue();
    wheels[1]->downValue();
    EXPECT_EQ(codes, (std::vector<std::string>{"0071", "0971"}));

    for (int seed = 0; seed < 40; ++seed) {
        // The starting digit is random, so 40 fixed seeds are tried to keep the check repeatable;
        // each wheel gets a step before it is read.
        Engine::Random::InitState(static_cast<uint64_t>(seed));
        auto& fresh = Object("Fresh").AddComponent<Puzzles::KeyCodeInput>();
        Seconds(0.1);
        EXPECT_LT(fresh.Value(), 9);
    }
}

TEST_F(WheelsTest, OnlyATurnToTheRightCodeOpensTheLockAfterTheScreenCloses) {
    Set({4, 0, 7, 1});
    Engine::Task<bool> interaction = lock.Interact({});
    Seconds(0.5);
    EXPECT_TRUE(lines.empty()) << "the digits shown are not checked until a wheel turns";
    // Posed at 4072, the last wheel goes up to 4073, then down through 4072 to 4071. Only the
    // final turn matches, and the reaction runs with the same Interact call still waiting.
    Set({4, 0, 7, 2});
    wheels[3]->UpValue();  // 4073
    Seconds(0.5);
    EXPECT_TRUE(lines.empty());
    wheels[3]->downValue();
    wheels[3]->downValue();  // 4071
    Seconds(1.0);
    EXPECT_EQ(lines, (Lines{"opens start", "opens end"}));
    EXPECT_TRUE(interaction.IsCompleted());

    // Cancelling runs nothing, keeps the lock enabled and the wheels as they were.
    lines.clear();
    Engine::Task<bool> again = lock.Interact({});
    Seconds(0.5);
    view.CancelCode();
    Seconds(0.5);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(lock.Enabled());
    EXPECT_EQ(wheels[3]->Value(), 1);

    // Codes entered while no interaction waits go nowhere.
    view.EnterCode();
    Seconds(0.5);
    EXPECT_TRUE(lines.empty());
}

TEST_F(EntriesTest, AKeypadScreenTakesCodeLengthCharactersAndItsListenersJudgeTheEnter) {
    CheckableEvents::CheckableEventsProvider events;
    FakeAudio audio;
    Environment::Noise::Testing::FakeNoiseManager noise;
    passwords.RegisterPassword("Keypad", "1234");
    auto& screen = Object("Screen").AddComponent<CodeScreen>();
    // Four characters fit although there are six labels: the 5 of 12345 is dropped and the last
    // two labels stay blank.
    screen.codeLength = 4;
    for (int i = 0; i < 6; ++i) {
        screen.codeLabels.emplace_back(&Object("Label").AddComponent<Engine::Text>());
    }
    auto& achieve = Object("Achiever").AddComponent<AchieveCheckableEventOnEnterScreenCode>();
    achieve.codeScreen = &screen;
    achieve.passwordID = "Keypad";
    achieve.eventToAchieveOnValidateCode = "KeypadOpened";
    achieve.passwordsProvider = &passwords;
    achieve.checkableEventsProvider = &events;
    auto& buzzer =
        Object("Buzzer").AddComponent<Vorn::Game::Puzzles::PlaySoundOnEnterWrongScreenCodeWithChances>();
    buzzer.codeScreen = &screen;
    buzzer.passwordID = "Keypad";
    buzzer.audioName = "Buzz";
    buzzer.noiseIntensity = Environment::Noise::NoiseIntensity::Medium;
    buzzer.numberOfChances = 2;
    buzzer.passwordsProvider = &passwords;
    buzzer.audioProvider = &audio;
    buzzer.noiseManager = &noise;
    Seconds(0.1);
    int achieved = 0;
    events.GetCheckableEvent("KeypadOpened")->OnAchieve().Add([&] { ++achieved; });
    // Reads the labels in order as one string, with _ for a blank one, so both content and
    // position are checked.
    const auto labels = [&] {
        std::string shown;
        for (const auto& label : screen.codeLabels) {
            shown += label->text.empty() ? "_" : label->text;
        }
        return shown;
    };
    const auto type = [&](const std::string& keys) {
        for (const char key : keys) {
            screen.AddCaracter(std::string(1, key));
        }
    };

    screen.PressEnterCode();  // empty: nobody reacts
    type("12345");
    EXPECT_EQ(labels(), "1234__");
    screen.PressClear();
    EXPECT_EQ(labels(), "______");

    const std::vector<std::string> entries = {"9999", "1234", "8888", "7777", "6666", "1234"};
    for (const std::string& entry : entries) {
        type(entry);
        screen.PressEnterCode();
        EXPECT_EQ(labels(), entry + "__") << "the entry stays after enter";
        // Enter leaves the four characters in place and the screen takes no more than four, so it
        // must be cleared before the next entry.
        screen.PressClear();
    }
    // Of the six entries 1234 is right twice, yet the event is achieved once. The other four are
    // wrong, and with two chances the buzzer sounds twice, with one noise for each sound.
    EXPECT_EQ(achieved, 1);
    EXPECT_EQ(SoundLines(audio), (Lines{"play Buzz at Buzzer", "play Buzz at Buzzer"}));
    ASSERT_EQ(noise.noises.size(), 2u);
}

TEST_F(EntriesTest, StorersCycleTheirCharactersAndOnlyTheRightOrderEntersTheCode) {
    passwords.RegisterPassword("Lockers", "381");
    auto& check = Object("Lever").AddComponent<CheckPasswordFromDigitStorersOnInteract>();
    check.passwordID = "Lockers";
    check.passwordsProvider = &passwords;
    std::vector<PasswordCharacterDigitStorer*> storers;
    for (const char* start : {"3", "8", "1"}) {
        storers.push_back(&Object("Storer").AddComponent<PasswordCharacterDigitStorer>());
        storers.back()->currentDigitValue = start;
        check.digitStorers.emplace_back(storers.back());
    }
    int entered = 0;
    check.OnPasswordEntered().Add([&] { ++entered; });
    check.DoOnInteract({}).Forget();
    EXPECT_EQ(entered, 1);

    auto& dial = Object("Dial").AddComponent<SetCodeCharacterValueOnInteract>();
    dial.characterValueStorer = storers[1];
    dial.characterValues = "0123456789";
    storers[1]->currentDigitValue = "0";
    dial.DoOnInteract({}).Forget();
    EXPECT_EQ(storers[1]->CurrentDigitValue(), '1');
    // One step took 0 to 1; nine more run through 2 to 9 and wrap round to 0.
    for (int i = 0; i < 9; ++i) {
        dial.DoOnInteract({}).Forget();
    }
    EXPECT_EQ(storers[1]->CurrentDigitValue(), '0');
    // The storers now spell 301 instead of 381, so the lever does not raise the event again.
    check.DoOnInteract({}).Forget();
    EXPECT_EQ(entered, 1);
}

// The code is 52 and the bells are 2, 4 and 5, which gives the tests two right digits and one
// wrong one. The handlers append a word to events, so a single string records both which events
// came and in what order.
class CheckersTest : public EntriesTest {
protected:
    CheckersTest() {
        passwords.RegisterPassword("Bells", "52");
        shower.meshFilters = {&Object("A").AddComponent<Engine::MeshFilter>(),
                              &Object("B").AddComponent<Engine::MeshFilter>()};
        for (int digit = 0; digit < 10; ++digit) {
            shower.meshes.push_back(std::make_shared<Engine::Mesh>());
        }
        entry.passwordID = "Bells";
        entry.secondsBeforeReset = 2.0f;
        entry.passwordsProvider = &passwords;
        entry.timeAdapter = &time;
        for (int id : {2, 4, 5}) {
            auto& checker = Object("Bell").AddComponent<Environment::Checker>();
            checker.checkerID = id;
            checkers[id] = &checker;
            entry.checkers.emplace_back(&checker);
        }
        entry.OnDigitEnteredRight().Add([this] { events += "right "; });
        entry.OnDigitEnteredWrong().Add([this] { events += "wrong "; });
        entry.OnDigitEntered().Add([this] { events += "digit "; });
        entry.OnPasswordEntered().Add([this] { events += "code "; });
        Seconds(0.1);
    }
    int Shown() const {
        int count = 0;
        for (const auto& holder : shower.meshFilters) {
            count += holder->sharedMesh != nullptr ? 1 : 0;
        }
        return count;
    }

    Utils::Testing::FakeTimeAdapter time;
    Engine::SceneObject& board = Object("Board");
    MeshesPasswordShower& shower = board.AddComponent<MeshesPasswordShower>();
    ShowPasswordInputByCheckers& entry = board.AddComponent<ShowPasswordInputByCheckers>();
    // Indexed by checker id, so six slots are needed to reach id 5; slots 0, 1 and 3 stay null and
    // must not be used.
    Environment::Checker* checkers[6] = {};
    std::string events;
};

TEST_F(CheckersTest, RightDigitsShowInOrderAndTheEntryResetsAfterItsPause) {
    checkers[5]->Check();
    EXPECT_EQ(events, "right digit ");
    checkers[2]->Check();
    EXPECT_EQ(events, "right digit right digit code ");
    EXPECT_EQ(Shown(), 2);

    // A check while the finished entry waits for its reset is ignored.
    checkers[5]->Check();
    EXPECT_EQ(events, "right digit right digit code ");
    Seconds(2.1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(entry.CurrentNDigit(), 0);

    events.clear();
    checkers[4]->Check();
    EXPECT_EQ(events, "wrong digit ");
    // The 5 is shown during the pause begun by the wrong 4, and the reset at the end of that pause
    // clears it too.
    checkers[5]->Check();
    EXPECT_EQ(Shown(), 1) << "checks go on during the pause after a wrong digit";
    Seconds(2.1);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CheckersTest, APendingResetNeverTouchesADestroyedEntry) {
    checkers[4]->Check();
    // The board carries both the entry and its shower, while the bells stand on their own objects.
    // The wrong digit has already started the 2 s pause, and the 3.1 s stepped below run past its
    // end with the entry gone.
    world.Destroy(board);
    Seconds(0.1);
    Seconds(3.0);
    EXPECT_EQ(events, "wrong digit ");
}

TEST_F(EntriesTest, TheDeviceKeyboardHandsOverItsTextOnceItClosesCutToItsBound) {
    Engine::Input input;
    world.Set<Engine::Input>(&input);
    auto& keyboard = Object("Terminal").AddComponent<ShowDeviceKeyboardOnInteract>();
    std::vector<std::string> texts;
    keyboard.OnIntroduceTextInKeyboard.Add([&](const std::string& text) { texts.push_back(text); });

    Engine::Task<> typing = keyboard.DoOnInteract({});
    EXPECT_TRUE(input.keyboardVisible());
    EXPECT_FALSE(input.keyboardRequest().autocorrection);
    Seconds(0.5);
    EXPECT_TRUE(texts.empty());
    input.KeyboardText("Ana");
    // Cancelling counts as closing here: the text typed so far is still delivered.
    input.KeyboardCancel();
    Seconds(0.1);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ana"}));
    EXPECT_TRUE(typing.IsCompleted());

    keyboard.DoOnInteract({}).Forget();
    // The text is longer than the limit, so the cut removes the tail with its format marks and
    // leaves only x.
    input.KeyboardDone(std::string(200, 'x') + "%s{0}");
    Seconds(0.1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], std::string(ShowDeviceKeyboardOnInteract::kMaxTextLength, 'x'));

    // A two-byte letter across the limit goes whole.
    keyboard.DoOnInteract({}).Forget();
    // The last two bytes are one UTF-8 letter. Its first byte would fill the final allowed place
    // and its second would pass it, so the whole letter is dropped and the text ends one byte
    // short of the limit.
    input.KeyboardDone(std::string(ShowDeviceKeyboardOnInteract::kMaxTextLength - 1, 'x') + "\xC3\xB1");
    Seconds(0.1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], std::string(ShowDeviceKeyboardOnInteract::kMaxTextLength - 1, 'x'));
    // The input is local to this test while the world belongs to the fixture and outlives it, so
    // the pointer is cleared before the input goes away.
    world.Set<Engine::Input>(nullptr);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
