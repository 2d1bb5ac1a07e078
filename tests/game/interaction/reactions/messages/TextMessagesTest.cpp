/*
 * Tests the reactions that show localized text, by comparing the messages a fake view has
 * collected, in order. The fixture gives each component the same localization table and canvas,
 * and events achieved through one shared provider drive the counters and conditions. Tests call
 * the reaction methods directly or achieve an event, so what reaches the view depends on the order
 * of those calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/reactions/messages/TextMessages.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/world/FakeNoiseManager.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

using Messages = std::vector<std::string>;

class TextMessagesTest : public ::testing::Test, protected InteractionWorld {
protected:
    TextMessagesTest() {
        canvas.views = {&view};
        // The texts mix named and numbered placeholders, and "100%s" looks like a printf
        // directive. It must come out unchanged, which shows that the text is not used as a format
        // string.
        localization.table = {{"found", "found {x} of {y} (100%s)"},
                              {"done", "all {0} found"},
                              {"locked", "needs {0}"},
                              {"key", "the {x} key"},
                              {"grab", "a heavy pan"}};
    }
    // Works for component types that have both localizationService and canvasRoot.
    // ShowTextOnSelect names its canvas field differently, so its test wires it by hand.
    template <class T>
    T& Add(const char* name) {
        T& component = Object(name).AddComponent<T>();
        component.localizationService = &localization;
        component.canvasRoot = &canvas;
        return component;
    }

    Localization::Testing::FakeLocalizationService localization;
    CheckableEvents::CheckableEventsProvider events;
    Views::Testing::FakeGameMessageView& view =
        Object("Hud").AddComponent<Views::Testing::FakeGameMessageView>();
};

TEST_F(TextMessagesTest, CountersFillTheirPlaceholdersAsPlainText) {
    auto& counter = Add<ShowModifiableTextByCheckableEventCountAmountOnInteract>("Shelf");
    counter.checkableEventsProvider = &events;
    counter.notCompletedCountText = "found";
    counter.checkableEventsToCount = {"A", "B", "C", "D", "E"};
    // Two of the five listed events are achieved, which gives x = 2 and y = 5 in the first
    // message.
    events.GetCheckableEvent("B")->Achieve();
    events.GetCheckableEvent("D")->Achieve();
    counter.DoOnInteract({}).Forget();
    for (const char* name : {"A", "C", "E"}) {
        events.GetCheckableEvent(name)->Achieve();
    }
    counter.DoOnInteract({}).Forget();  // completed, with an empty key: nothing
    counter.completedCountText = "done";
    counter.DoOnInteract({}).Forget();

    // Given the same "done" text, this component fills {0} with its count of 1, while the one
    // above shows {0} as it stands. "A" was already achieved through the shared provider.
    auto& plain = Add<ShowModifiableTextByCheckableEventCountOnInteract>("Box");
    plain.checkableEventsProvider = &events;
    plain.completedCountText = "done";
    plain.checkableEventsToCount = {"A"};
    plain.DoOnInteract({}).Forget();
    EXPECT_EQ(view.messages, (Messages{"found 2 of 5 (100%s)", "all {0} found", "all 1 found"}));
}

TEST_F(TextMessagesTest, ARepeatedCounterShowsProgressThenCompletesOnceAndFallsSilent) {
    auto& counter = Add<ShowModifiableTextByCheckableEventRepeatedCountOnInteract>("Candles");
    counter.checkableEventsProvider = &events;
    counter.ctProvider = &tokens;
    counter.checkableEventName = "Candle";
    counter.onAchieveEventMessage = "found";
    counter.onCompleteEventsMessage = "done";
    counter.checkableEventAmount = 3;
    counter.onAchieveEventCountEventName = "AllCandles";
    // Lets a frame pass with the fields set before the first "Candle" is achieved.
    Frames(1);
    int completed = 0;
    events.GetCheckableEvent("AllCandles")->OnAchieve().Add([&] { ++completed; });
    // Four achievements against an amount of 3: the first two show progress, the third shows the
    // completion text in place of "3 of 3", and the fourth shows nothing and does not raise
    // "AllCandles" again.
    for (int i = 0; i < 4; ++i) {
        events.GetCheckableEvent("Candle")->Achieve();
    }
    EXPECT_EQ(view.messages, (Messages{"found 1 of 3 (100%s)", "found 2 of 3 (100%s)", "all {0} found"}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TextMessagesTest, ModifiableTextsGrabMessagesAndSelectionTexts) {
    auto& lockedDoor = Add<ShowTextModifiableOnInteract>("Door");
    lockedDoor.checkableEventsProvider = &events;
    lockedDoor.text = "locked";
    // The replacement is itself a key: "key" becomes "the {x} key" and goes into {0} of "needs
    // {0}". The braces it brings along stay as they are. Once "DoorOpen" is achieved, the second
    // interaction adds no message.
    lockedDoor.replaceText = "key";
    lockedDoor.checkEventToShowOrNot = "DoorOpen";
    lockedDoor.DoOnInteract({}).Forget();
    events.GetCheckableEvent("DoorOpen")->Achieve();
    lockedDoor.DoOnInteract({}).Forget();

    auto& once = Add<ShowMessageOnGrab>("Pan");
    once.ctProvider = &tokens;
    once.message = "grab";
    once.metOnlyOnce = true;
    auto& always = Add<ShowMessageOnGrab>("Pot");
    always.ctProvider = &tokens;
    always.message = "grab";
    // Three grab messages are expected from four grabs: one from the component limited to a single
    // showing and two from the other.
    for (int i = 0; i < 2; ++i) {
        once.DoOnGrab();
        always.DoOnGrab();
    }
    EXPECT_EQ(view.messages, (Messages{"needs the {x} key", "a heavy pan", "a heavy pan", "a heavy pan"}));

    auto& select = Object("Painting").AddComponent<ShowTextOnSelect>();
    select.canvas = &canvas;
    select.localizationService = &localization;
    select.message = "grab";
    // The view is shown first, so that its inactive object at the end is the result of the
    // unselect.
    view.Show(0.0f, {}).Forget();
    select.DoOnUnselect({}).Forget();
    Frames(1);
    EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(TextMessagesTest, AShownTextPlaysItsSoundAndMakesItsNoise) {
    Environment::Noise::Testing::FakeNoiseManager noise;
    auto& note = Add<ShowTextOnInteract>("Note");
    note.text = "grab";
    // Sits on the same object as the text reaction and is never called directly: showing the text
    // has to trigger it. Two interactions give two sounds, two noises and two messages, so nothing
    // here is limited to the first time.
    auto& sound = note.gameObject().AddComponent<PlaySoundOnShowText>();
    sound.audioName = "Paper";
    sound.noiseIntensity = Environment::Noise::NoiseIntensity::Weak;
    sound.audioProvider = &audio;
    sound.noiseManager = &noise;
    Frames(1);
    note.DoOnInteract({}).Forget();
    note.DoOnInteract({}).Forget();
    EXPECT_EQ(SoundLines(audio), (Lines{"play Paper at Note", "play Paper at Note"}));
    EXPECT_EQ(noise.noises.size(), 2u);
    EXPECT_EQ(view.messages, (Messages{"a heavy pan", "a heavy pan"}));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
