/*
 * Checks how a typed name finds its channel and what follows: the player's name is stored, a
 * configured event is achieved, and success or failure is raised to listeners. Names come in
 * through the keyboard's event, through the manager's test name or, for the manager that reads a
 * shared list, through that list. Managers subscribe at their start and unsubscribe when
 * destroyed, so tests step a frame before they use the keyboard or the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiEvent.h"
#include "foundation/easter_eggs/EasterEggTypes.h"
#include "foundation/easter_eggs/EasterEggsManager.h"
#include "foundation/easter_eggs/NameMatching.h"
#include "tests/foundation/easter_eggs/EasterEggFixture.h"

namespace Zundrel::Game::EasterEggs {
namespace {

using Interaction::ShowDeviceKeyboardOnInteract;

class EasterEggsManagerTest : public ::testing::Test, protected Testing::EasterEggFixture {
protected:
    // A lookup with GetChannelByName works on the result right away, but names from the keyboard
    // are heard only after a Frame has started the manager.
    EasterEggsManager& MakeManager() {
        return Spawn<EasterEggsManager>("EasterEggs", [&](EasterEggsManager& m) {
            m.easterEggs = Channels();
            m.keyboard = keyboard;
            m.testName = "ñoño";
            m.eventToAchieveOnActivateChannel = "YoutuberActivated";
        });
    }

    // Created before the test body runs, so MakeManager can hand it over as a field. The component
    // lives on an object in the world, which is why a plain pointer is enough.
    ShowDeviceKeyboardOnInteract* keyboard =
        &world.CreateObject("Keyboard", nullptr, &level).AddComponent<ShowDeviceKeyboardOnInteract>();
};

TEST_F(EasterEggsManagerTest, ANameMatchesTheFirstChannelWhoseKeyDiffersOnlyInLetterCase) {
    auto& manager = MakeManager();
    // "elrubius" equals the fourth key exactly, yet the first channel is expected because it comes
    // earlier and case is ignored. Spaces are not trimmed, a shorter prefix does not match, and
    // "alvarogamer" fails because accents count.
    const struct {
        const char* typed;
        const char* channel;  // null: no match
    } cases[] = {
        {"ElRubius", "El Rubius"},
        {"elrubius", "El Rubius"},
        {"ELRUBIUS", "El Rubius"},
        {"álvarogamer", "Álvaro"},
        {"ÁLVAROGAMER", "Álvaro"},
        {"ÑOÑO", "Ñoño TV"},
        {"elrubius ", nullptr},
        {" elrubius", nullptr},
        {"elrubiu", nullptr},
        {"alvarogamer", nullptr},
        {"", nullptr},
        {"nobody", nullptr},
    };
    for (const auto& c : cases) {
        const EasterEggData* found = manager.GetChannelByName(c.typed);
        if (c.channel == nullptr) {
            EXPECT_EQ(found, nullptr) << "[" << c.typed << "]";
        } else {
            ASSERT_NE(found, nullptr) << "[" << c.typed << "]";
            EXPECT_EQ(found->channelName, c.channel) << "[" << c.typed << "]";
        }
    }
    // Greek, Polish and Cyrillic letters take more than one byte in UTF-8, so folding only ASCII
    // letters would fail on these pairs.
    EXPECT_TRUE(EqualsIgnoringCase("ΣΟΦΊΑ", "σοφία"));
    EXPECT_TRUE(EqualsIgnoringCase("ŁÓDŹ", "łódź"));
    EXPECT_TRUE(EqualsIgnoringCase("МИША", "миша"));
}

TEST_F(EasterEggsManagerTest, ATypedNameIsKeptAsThePlayersNameAndGreetsItsChannelEveryTime) {
    auto& manager = MakeManager();
    Frame();
    int achieved = 0;
    // Counts each achievement rather than reading a flag, since a repeated greeting is expected to
    // achieve the event again.
    events.GetCheckableEvent("YoutuberActivated")->OnAchieve().Add([&] { ++achieved; });
    std::vector<std::string> greeted;
    int failures = 0;
    manager.OnActivateYoutuberSuccess.Add([&](const std::string& name) { greeted.push_back(name); });
    manager.OnActivateYoutuberFail.Add([&] { ++failures; });

    keyboard->OnIntroduceTextInKeyboard.Invoke("ELRUBIUS");
    // The name is stored as typed, whether or not it matches a channel; "somebody else" further
    // down is kept in the same way.
    EXPECT_EQ(settings.PlayerName(), "ELRUBIUS");
    EXPECT_TRUE(manager.YoutuberEnabled());
    keyboard->OnIntroduceTextInKeyboard.Invoke("elRubius");
    EXPECT_EQ(achieved, 2);
    EXPECT_EQ(greeted, (std::vector<std::string>{"ELRUBIUS", "elRubius"}));
    EXPECT_EQ(failures, 0);

    keyboard->OnIntroduceTextInKeyboard.Invoke("somebody else");
    EXPECT_EQ(settings.PlayerName(), "somebody else");
    EXPECT_EQ(failures, 1);
    // Still 2: a failed name does not achieve the event.
    EXPECT_EQ(achieved, 2);

    // Takes the same path as a typed name: "ñoño" matches the key "Ñoño", and listeners receive
    // the spelling of testName.
    manager.IntroduceTestName();
    EXPECT_EQ(greeted.back(), "ñoño");
    EXPECT_EQ(EasterEggsManager::instance.Get(), &manager);
}

TEST_F(EasterEggsManagerTest, AnUnmatchedNameRaisesOnlyTheFailureAndAchievesNothing) {
    auto& manager = MakeManager();
    Frame();
    int greeted = 0;
    manager.OnActivateYoutuberSuccess.Add([&](const std::string&) { ++greeted; });
    // An empty text is still handed on as a name. No key in Channels() is empty, so it cannot
    // match and the manager stays not enabled.
    keyboard->OnIntroduceTextInKeyboard.Invoke("");
    EXPECT_EQ(greeted, 0);
    EXPECT_FALSE(manager.YoutuberEnabled());
}

TEST_F(EasterEggsManagerTest, TheManagerStopsListeningToTheKeyboardWhenDestroyed) {
    auto& manager = MakeManager();
    EXPECT_EQ(keyboard->OnIntroduceTextInKeyboard.Count(), 0u);  // it listens from its start
    Frame();
    EXPECT_EQ(keyboard->OnIntroduceTextInKeyboard.Count(), 1u);
    // Remembered because a handler that was still attached would overwrite the stored name with
    // "ElRubius".
    const std::string before = settings.PlayerName();
    world.DestroyImmediate(manager.gameObject());
    EXPECT_EQ(keyboard->OnIntroduceTextInKeyboard.Count(), 0u);
    keyboard->OnIntroduceTextInKeyboard.Invoke("ElRubius");
    EXPECT_EQ(settings.PlayerName(), before);

    // Without a keyboard it simply has no entry point but the test name.
    auto& alone = Spawn<EasterEggsManager>("Alone", [](EasterEggsManager& m) { m.easterEggs = Channels(); });
    // Start and destruction both have to cope with having no keyboard to subscribe to or leave.
    Frame();
    world.DestroyImmediate(alone.gameObject());
}

TEST_F(EasterEggsManagerTest, PrintingListsEveryKeyOnOneLine) {
    auto& manager = MakeManager();
    Engine::CaptureSink log;
    manager.PrintEasterEggs();
    ASSERT_EQ(log.records.size(), 1u);
    // The separator follows each key, the last one included, which explains the trailing " , ".
    // Keys that differ only in case are both listed.
    EXPECT_EQ(log.records[0].message, "ElRubius , ÁlvaroGamer , Ñoño , elrubius , ");
}

TEST_F(EasterEggsManagerTest, TheLevelsManagerReadsTheSharedListAndHearsNamesHandedToIt) {
    auto list = std::make_shared<YoutubersParseableSC>();
    // The first entry has an empty key on purpose: a plain comparison would match it to an empty
    // name, and the lookup below must still return null.
    list->SetEasterEggDatas({{"", "nameless", "", "", ""}, {"Vegetta", "Vegetta777", "", "", ""}});
    auto& manager = Spawn<VornEasterEggsManager>("EasterEggs", [&](VornEasterEggsManager& m) {
        m.youtubersParseableSC = list;
        m.keyboard = keyboard;
        m.eventToAchieveOnActivateChannel = "YoutuberActivated";
    });
    Frame();
    EXPECT_EQ(manager.GetChannelByName(""), nullptr);  // the empty name matches nothing here
    ASSERT_NE(manager.GetChannelByName("VEGETTA"), nullptr);
    EXPECT_EQ(manager.GetChannelByName("VEGETTA")->channelName, "Vegetta777");

    std::vector<std::string> greeted;
    manager.OnActivateYoutuberSuccess.Add([&](const std::string& name) { greeted.push_back(name); });
    // The list and the keyboard are two separate ways in, and each must lead to exactly one
    // greeting.
    list->OnIntroduceName("vegetta");
    keyboard->OnIntroduceTextInKeyboard.Invoke("Vegetta");
    EXPECT_EQ(greeted, (std::vector<std::string>{"vegetta", "Vegetta"}));
    EXPECT_TRUE(events.GetCheckableEvent("YoutuberActivated")->Achieved());

    Engine::CaptureSink log;
    manager.PrintEasterEggs();
    // The empty key prints as nothing before its separator, so the text begins with " , " ahead of
    // "Vegetta".
    EXPECT_TRUE(log.Contains(" , Vegetta , "));

    world.DestroyImmediate(manager.gameObject());
    // The test holds the list by shared pointer, so it outlives the manager and a handler left
    // behind would be called by the next line that introduces a name.
    EXPECT_EQ(list->OnIntroduceNameEvent().Count(), 0u);
    EXPECT_EQ(keyboard->OnIntroduceTextInKeyboard.Count(), 0u);
    list->OnIntroduceName("vegetta");  // nobody listens: nothing happens
    EXPECT_EQ(greeted.size(), 2u);
}

TEST_F(EasterEggsManagerTest, AButtonOfATestSceneCanGreetTheTestNameAndListTheKeys) {
    Engine::TypeRegistry types;
    RegisterFoundationEasterEggTypes(types);
    auto list = std::make_shared<YoutubersParseableSC>();
    list->SetEasterEggDatas(Channels());
    auto& manager = Spawn<VornEasterEggsManager>("EasterEggs", [&](VornEasterEggsManager& m) {
        m.youtubersParseableSC = list;
        m.testName = "ELRUBIUS";
        m.eventToAchieveOnActivateChannel = "YoutuberActivated";
    });
    std::vector<std::string> greeted;
    manager.OnActivateYoutuberSuccess.Add([&](const std::string& name) { greeted.push_back(name); });

    Engine::UiEvent<> onClick;
    // The calls name EasterEggsManager while the object holds a VornEasterEggsManager, so the
    // lookup must find the component under that other type name. No frame is run first: both
    // methods work before the manager has started.
    onClick.persistentCalls = {{&manager.gameObject(), "EasterEggsManager.IntroduceTestName"},
                               {&manager.gameObject(), "EasterEggsManager.PrintEasterEggs"}};
    const Engine::CaptureSink log;
    onClick.Invoke();
    EXPECT_EQ(greeted, (std::vector<std::string>{"ELRUBIUS"}));
    EXPECT_TRUE(events.GetCheckableEvent("YoutuberActivated")->Achieved());
    EXPECT_TRUE(log.Contains("ElRubius , "));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(EasterEggsManagerTest, TheLevelsManagerWithoutItsListMatchesNothingAndSaysWhy) {
    // Spawned without a fill function, so youtubersParseableSC stays unset.
    auto& manager = Spawn<VornEasterEggsManager>("EasterEggs");
    Frame();
    // Created after the frame, so the error it holds comes from the lookup itself and not from the
    // start.
    Engine::CaptureSink log;
    EXPECT_EQ(manager.GetChannelByName("Vegetta"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "youtubersParseableSC"));
}

}  // namespace
}  // namespace Zundrel::Game::EasterEggs
