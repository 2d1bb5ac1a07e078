/*
 * Reads language tables from the test data and checks lookups, language switches, fallbacks and
 * right-to-left display, together with the LocalizedText component that keeps a Text in step with
 * the current language. The fixture registers its Localization in the world, since the components
 * are handed nothing but a key. A CaptureSink is part of the fixture because a missing key or
 * table does not throw: it shows as a fallback value and a log line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

std::filesystem::path Tables() {
    return Zundrel::Testing::SourceDir() / "tests/data/localization";
}

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() { world.Set<Localization>(&localization); }
    // The pointer is cleared while all members are still alive. They then go in reverse order of
    // declaration: world, localization, log.
    ~LocalizationTest() override { world.Set<Localization>(nullptr); }

    CaptureSink log;  // before the localisation, so it sees the tables being read
    Localization localization{Tables()};
    World world;
};

TEST_F(LocalizationTest, SwitchingLanguageChangesLookupsAndLocalizedTexts) {
    EXPECT_EQ(localization.currentLanguage(), "English");
    // "Broken" is listed although its table cannot be loaded, so being available does not mean
    // that SetLanguage will succeed.
    EXPECT_EQ(localization.availableLanguages(),
              (std::vector<std::string>{"Arabic", "Broken", "English", "Spanish"}));
    SceneObject& label = world.CreateObject("label");
    Text& text = label.AddComponent<Text>();
    auto& localized = label.AddComponent<LocalizedText>();
    localized.SetKey("menu.play");
    EXPECT_EQ(text.text, "Play");
    int changes = 0;
    localization.onLanguageChanged.AddListener([&changes] { ++changes; });

    localization.SetLanguage("Spanish");
    EXPECT_EQ(text.text, "Jugar");
    EXPECT_EQ(localization.Get("menu.quit"), "Salir");
    localized.SetKey("menu.quit");
    EXPECT_EQ(text.text, "Salir");
    label.SetActive(false);
    localization.SetLanguage("English");
    EXPECT_EQ(text.text, "Salir") << "an inactive text is not touched";
    label.SetActive(true);
    EXPECT_EQ(text.text, "Quit") << "and catches up when it comes back";
    localization.SetLanguage("English");
    // Three calls follow the listener's registration: Spanish, English and English again. The last
    // one changes nothing and still counts.
    EXPECT_EQ(changes, 3) << "every SetLanguage announces itself";
}

TEST_F(LocalizationTest, AMissingKeyGivesTheKeyAndOneLogLinePerKey) {
    EXPECT_EQ(localization.Get("menu.credits"), "menu.credits");
    EXPECT_EQ(localization.Get("menu.credits"), "menu.credits");
    EXPECT_EQ(localization.Get("menu.options"), "menu.options");
    EXPECT_EQ(localization.Find("menu.credits"), nullptr);
    ASSERT_NE(localization.Find("menu.play"), nullptr);
    // Three Get calls on two distinct missing keys give two warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("'menu.credits' in 'English'"));
}

TEST_F(LocalizationTest, MissingOrBrokenTablesFallBackToTheDefaultLanguage) {
    // Starting from Spanish shows where a failed switch lands: on the default language, not on the
    // one used before.
    localization.SetLanguage("Spanish");
    localization.SetLanguage("Klingon");
    EXPECT_EQ(localization.currentLanguage(), "English");
    EXPECT_EQ(localization.Get("menu.play"), "Play");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Klingon'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Klingon.json"));

    // A table that exists but cannot be read is logged as an error, while an absent one above is
    // only a warning.
    localization.SetLanguage("Broken");
    EXPECT_EQ(localization.currentLanguage(), "English");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json")) << "names the file";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entries.menu.play")) << "and the field";
}

TEST_F(LocalizationTest, RightToLeftLanguagesAreFixedForDisplayOnly) {
    localization.SetLanguage("Arabic");
    EXPECT_TRUE(localization.isRightToLeft());
    EXPECT_EQ(localization.Get("hud.code"), "الرمز 1234");
    // Reversed into drawing order with joined letter forms; the number keeps its digit order.
    EXPECT_EQ(localization.GetForDisplay("hud.code"), "1234 \uFEB0\uFEE3\uFEAE\uFEDF\uFE8D");
    SceneObject& label = world.CreateObject("label");
    Text& text = label.AddComponent<Text>();
    label.AddComponent<LocalizedText>().SetKey("hud.code");
    // The component must write the display form, since the plain result of Get is in logical
    // order.
    EXPECT_EQ(text.text, localization.GetForDisplay("hud.code"));
}

TEST(LocalizationWithoutDefault, TextsShowTheirKeys) {
    // Created before the Localization because the error is logged during construction.
    CaptureSink log;
    Localization localization(Tables() / "nowhere", "English");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the default language 'English' has no table"));
    EXPECT_EQ(localization.Get("menu.play"), "menu.play");
}

}  // namespace
}  // namespace Zundrel::Engine
