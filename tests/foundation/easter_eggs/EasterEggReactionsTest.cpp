/*
 * Checks what the components that react to a typed name show: a popup with a success or failure
 * key, a greeting line made from a localized text, and a label that changes from a placeholder to
 * the name or an error. The manager and a reaction are spawned, a frame starts them, and
 * OnIntroduceName then hands over a name. The effects are visible as soon as that call returns, so
 * the tests check them without another frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "foundation/easter_eggs/ShowPopUpOnEasterEggIntroduceName.h"
#include "foundation/easter_eggs/ShowYoutuberTextOnAchieveCheckableEvent.h"
#include "foundation/easter_eggs/UpdateTextOnActivateEasterEgg.h"
#include "tests/foundation/easter_eggs/EasterEggFixture.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::EasterEggs {
namespace {

class EasterEggReactionsTest : public ::testing::Test, protected Testing::EasterEggFixture {
protected:
    // Spawned while the test object is built, when the base fixture already has its world and
    // container. It awakes there but starts only with the first Frame of the test, together with
    // the reactions added by then.
    EasterEggsManager& manager = Spawn<EasterEggsManager>("EasterEggs", [](EasterEggsManager& m) {
        m.easterEggs = Channels();
        m.eventToAchieveOnActivateChannel = "YoutuberActivated";
    });

    Testing::FakeMessagePopup& AddPopup() {
        auto& popup =
            world.CreateObject("MessagePopup", nullptr, &level).AddComponent<Testing::FakeMessagePopup>();
        // Being in the world is not enough for these tests: the view is also listed on the canvas
        // root, the service the reactions are injected with.
        canvas.views.emplace_back(&popup);
        return popup;
    }
    ShowPopUpOnEasterEggIntroduceName& AddPopupReaction() {
        return Spawn<ShowPopUpOnEasterEggIntroduceName>("Popup", [&](ShowPopUpOnEasterEggIntroduceName& c) {
            c.easterEggsManager = &manager;
            c.successText = "EASTER_OK";
            c.failText = "EASTER_FAIL";
        });
    }
};

TEST_F(EasterEggReactionsTest, ThePopupConfirmsSuccessOrFailureWithItsKeyAndTheAppWideToken) {
    auto& popup = AddPopup();
    AddPopupReaction();
    Frame();

    manager.OnIntroduceName("elrubius");
    // No key in Channels() equals "unknown", so this call takes the failure path and adds the
    // second record.
    manager.OnIntroduceName("unknown");
    ASSERT_EQ(popup.shown.size(), 2u);
    EXPECT_EQ(popup.shown[0].key, "EASTER_OK");
    EXPECT_EQ(popup.shown[1].key, "EASTER_FAIL");
    EXPECT_EQ(popup.shown[0].token, tokens.GetToken());
}

TEST_F(EasterEggReactionsTest, WithoutAPopupNothingIsShownAndAGoneReactionNoLongerListens) {
    auto& reaction = AddPopupReaction();
    Frame();
    manager.OnIntroduceName("elrubius");  // no popup among the views: nothing happens

    auto& popup = AddPopup();
    // The popup is available by now, so an empty record after the next name is due to the
    // destroyed reaction and not to a missing view. The counts below show that it left both
    // events.
    world.DestroyImmediate(reaction.gameObject());
    manager.OnIntroduceName("elrubius");
    EXPECT_TRUE(popup.shown.empty());
    EXPECT_EQ(manager.OnActivateYoutuberSuccess.Count(), 0u);
    EXPECT_EQ(manager.OnActivateYoutuberFail.Count(), 0u);
}

TEST_F(EasterEggReactionsTest, TheGreetingPutsTheChannelsNameIntoTheLineWithTheViewsOwnDuration) {
    auto& line =
        world.CreateObject("Message", nullptr, &level).AddComponent<Views::Testing::FakeGameMessageView>();
    canvas.views.emplace_back(&line);
    // The placeholder appears twice to show that each occurrence is filled, not just the first.
    localization.table["HELLO"] = "Hola {0}, bienvenido {0}";
    auto& greeting = Spawn<Environment::ShowYoutuberTextOnAchieveCheckableEvent>(
        "Greeting", [](Environment::ShowYoutuberTextOnAchieveCheckableEvent& c) { c.msg_key = "HELLO"; });
    Frame();
    manager.OnIntroduceName("ELRUBIUS");
    manager.OnIntroduceName("unknown");
    // The name was typed as "ELRUBIUS", yet the line holds the channel's display name "El Rubius".
    // The unmatched name adds no second message.
    EXPECT_EQ(line.messages, std::vector<std::string>{"Hola El Rubius, bienvenido El Rubius"});
    EXPECT_EQ(line.durations, std::vector<float>{0.0f});

    world.DestroyImmediate(greeting.gameObject());
    EXPECT_EQ(manager.OnActivateYoutuberSuccess.Count(), 0u);
}

class EasterEggTextTest : public EasterEggReactionsTest {
protected:
    // Built by hand instead of through Spawn because the reaction needs a Text on the same object,
    // and both must be there before the object awakes.
    Engine::Text& MakeText() {
        Engine::SceneObject& object = world.CreateDormant("Label", nullptr, level);
        Engine::Text& label = object.AddComponent<Engine::Text>();
        auto& reaction = object.AddComponent<UpdateTextOnActivateEasterEgg>();
        container.Inject(reaction);
        world.Awaken(object);
        return label;
    }
};

TEST_F(EasterEggTextTest, TheTextShowsTheDefaultThenTheNameAsTypedOrTheTranslatedError) {
    // The component looks its error up under this key, so the table entry is what a failed name
    // has to show.
    localization.table["- ERROR -"] = "¡Nombre incorrecto!";
    Engine::Text& label = MakeText();
    Frame();
    EXPECT_EQ(label.text, "_ _ _ _ _ _ _ _");

    manager.OnIntroduceName("ELRUBIUS");
    // The label keeps the spelling that was typed, neither the key "ElRubius" nor the display name
    // "El Rubius".
    EXPECT_EQ(label.text, "ELRUBIUS");
    manager.OnIntroduceName("nobody");
    EXPECT_EQ(label.text, "¡Nombre incorrecto!");
}

TEST_F(EasterEggTextTest, ANameThatLooksLikeMarkupIsShownAsItWasTyped) {
    auto& markup = Spawn<EasterEggsManager>("Other", [](EasterEggsManager& m) {
        m.easterEggs = {{"<b>Big</b>", "Big", "", "", ""}};
    });
    // Removed before the label is made, so that the label can only react to the second manager.
    world.DestroyImmediate(manager.gameObject());
    Engine::Text& label = MakeText();
    Frame();
    markup.OnIntroduceName("<B>big</B>");
    EXPECT_EQ(label.text, "<B>big</B>");
}

TEST_F(EasterEggTextTest, WithoutAManagerOrWithoutATextNothingBreaks) {
    world.DestroyImmediate(manager.gameObject());
    Engine::Text& label = MakeText();
    Frame();
    EXPECT_EQ(label.text, "_ _ _ _ _ _ _ _");

    Engine::CaptureSink log;
    // The sink above exists before this spawn, so the error is caught whether it is logged on
    // awakening or at the start. No Text is added to this object.
    Spawn<UpdateTextOnActivateEasterEgg>("NoText");
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no Text"));
}

}  // namespace
}  // namespace Zundrel::Game::EasterEggs
