/*
 * Runs a LocalizationService component over the test tables and checks lookup by key, switching by
 * numeric id, the marked key shown for missing text, and the right-to-left fix. The fixture puts
 * the tables into the world, gives the service its list of ids and names, and records the current
 * language at each change notification. Tests then switch the language and compare both the texts
 * and that record, whose order matters.
 */
#include "foundation/localization/LocalizationService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/localization/RightToLeft.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Localization {
namespace {

using ::testing::ElementsAre;

class LocalizationServiceTest : public ::testing::Test {
protected:
    LocalizationServiceTest() {
        world.CreateScene("Launcher");
        world.Set<Engine::Localization>(&tables);
        // Ids 7 and 8 repeat names already listed, so a search by name has two candidates:
        // "Spanish" must give 1, not 7.
        service.languages = {{0, "English"}, {1, "Spanish"}, {2, "Arabic"}, {7, "Spanish"}, {8, "English"}};
        service.OnChangeLanguage().Add([this] { changes.push_back(service.CurrentLanguage()); });
    }

    Engine::CaptureSink log;
    // Declared before the world, which holds a pointer to it, so the tables are destroyed after
    // the world.
    Engine::Localization tables{Testing::TablesFolder(), "English"};
    Engine::World world;
    LocalizationService& service = world.CreateObject("Localization").AddComponent<LocalizationService>();
    std::vector<std::string> changes;  // the current language at each OnChangeLanguage
};

TEST_F(LocalizationServiceTest, TranslatesInTheLanguageChosenByTheGamesId) {
    EXPECT_EQ(service.GetLocalizedText("menu_play"), "Play");
    service.SetLanguage(1);
    EXPECT_EQ(service.CurrentLanguage(), "Spanish");
    EXPECT_EQ(service.GetLocalizedText("menu_play"), "Jugar");
    EXPECT_TRUE(service.ExistsTranslation("hud_day"));
    EXPECT_FALSE(service.ExistsTranslation("hud_plain")) << "only the English table has it";
    service.SetLanguage(0);
    EXPECT_EQ(service.GetLocalizedText("hud_plain"), "No value here");
    // Two SetLanguage calls give two entries; the language the tables start in adds none.
    EXPECT_THAT(changes, ElementsAre("Spanish", "English"));
}

TEST_F(LocalizationServiceTest, MissingAndEmptyTranslationsShowTheMarkedKeyAndAreRecordedOnce) {
    EXPECT_EQ(service.GetLocalizedText("menu_quit"), "menu_quit - NT -");
    EXPECT_EQ(service.GetLocalizedText("menu_quit"), "menu_quit - NT -");
    EXPECT_EQ(service.GetLocalizedText("menu_empty"), "menu_empty - NT -");
    EXPECT_FALSE(service.ExistsTranslation("menu_empty"));
    // An empty key comes back empty, without the mark, and is not recorded as missing.
    EXPECT_EQ(service.GetLocalizedText(""), "");
    service.SetLanguage(1);
    EXPECT_EQ(service.GetLocalizedText("hud_plain"), "hud_plain - NT -");
    // Keys stand in the order they were first missed, and the list survives the change of
    // language.
    EXPECT_THAT(service.textsMissing(), ElementsAre("menu_quit", "menu_empty", "hud_plain"));
}

TEST_F(LocalizationServiceTest, RightToLeftTextsAreFixedForDisplay) {
    service.SetLanguage(2);
    const std::string stored = *tables.Find("menu_play");
    const std::string shown = service.GetLocalizedText("menu_play");
    EXPECT_EQ(shown, Engine::FixRightToLeft(stored));
    EXPECT_NE(shown, stored);
    EXPECT_NE(shown.find("2024"), std::string::npos) << "numbers keep their order";
}

TEST_F(LocalizationServiceTest, AnIdTheGameDoesNotOfferKeepsTheLanguageButStillNotifies) {
    service.SetLanguage(1);
    service.SetLanguage(42);
    EXPECT_EQ(service.CurrentLanguage(), "Spanish");
    EXPECT_THAT(changes, ElementsAre("Spanish", "Spanish"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "42"));
}

TEST_F(LocalizationServiceTest, LanguageIdsAreFoundByExactNameFirstEntryFirst) {
    struct Case {
        const char* name;
        int id;
    };
    // "spanish" fails on its small letter. Unknown names give 0, which is also the id of English,
    // so a 0 alone does not tell found from not found.
    for (const Case c : {Case{"English", 0}, Case{"Spanish", 1}, Case{"Arabic", 2}, Case{"spanish", 0},
                         Case{"French", 0}, Case{"", 0}}) {
        EXPECT_EQ(service.GetLanguageID(c.name), c.id) << c.name;
    }
    service.SetLanguage(1);
    EXPECT_EQ(service.GetLanguageID(service.CurrentLanguage()), 1);
}

TEST_F(LocalizationServiceTest, WithoutTablesEveryTextShowsItsKeyAndTheFaultIsLoggedOnce) {
    world.Set<Engine::Localization>(nullptr);
    EXPECT_EQ(service.GetLocalizedText("menu_play"), "menu_play - NT -");
    EXPECT_EQ(service.GetLocalizedText("menu_play"), "menu_play - NT -");
    EXPECT_EQ(service.CurrentLanguage(), "");
    service.SetLanguage(1);
    // One error covers two lookups, a read of the current language and a SetLanguage.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace Zundrel::Game::Localization
