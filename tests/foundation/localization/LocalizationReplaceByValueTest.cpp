/*
 * Checks the component that puts a fixed value into a translated text and writes it to a label.
 * Each test builds a dormant object, sets the component's fields, injects the localization
 * service, awakens the object and runs the pending starts, which is when the text is written. The
 * translations come from table files, and a log sink records the warnings that some tests expect
 * and others forbid.
 */
#include "foundation/localization/LocalizationReplaceByValue.h"

#include <gtest/gtest.h>

#include <string>

#include "LocalizationTestSupport.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationService.h"

namespace Zundrel::Game::Localization {
namespace {

class LocalizationReplaceByValueTest : public ::testing::Test {
protected:
    LocalizationReplaceByValueTest() {
        world.CreateScene("Menu");
        // The service was already created as a member, so the tables reach the world after it but
        // before a label is made.
        world.Set<Engine::Localization>(&tables);
        service.languages = {{0, "English"}, {1, "Spanish"}};
        container.Bind<ILocalizationService>().FromInstance(&service);
    }

    // A label as a scene makes it: fields set, injected, created, then started by the next frame.
    Engine::Text& MakeLabel(const std::string& term, const std::string& value) {
        Engine::SceneObject& object = world.CreateDormant("Label " + term, nullptr, world.activeScene());
        Engine::Text& text = object.AddComponent<Engine::Text>();
        auto& replace = object.AddComponent<LocalizationReplaceByValue>();
        replace.localizationTerm = term;
        replace.valueToReplace = value;
        replace.text = &text;
        container.Inject(replace);
        world.Awaken(object);
        // Runs the starts directly, as there is no frame loop here; the returned label already
        // shows its final text.
        world.RunStarts();
        return text;
    }

    // Declared first, so it is already recording while the other members are built and is still
    // there when they are destroyed.
    Engine::CaptureSink log;
    Engine::Localization tables{Testing::TablesFolder(), "English"};
    Engine::World world;
    LocalizationService& service = world.CreateObject("Localization").AddComponent<LocalizationService>();
    Engine::Container container{world};
};

TEST_F(LocalizationReplaceByValueTest, PutsTheValueIntoTheTranslationsPlaceholder) {
    struct Case {
        const char* term;
        const char* shown;
    };
    // The padded term uses both alignments on "12" at width 4, and hud_braces has escaped braces
    // around the placeholder. A term without a placeholder and an unknown one are both shown
    // without a warning, as the count after the loop confirms.
    for (const Case c :
         {Case{"hud_day", "Day 12"}, Case{"hud_day_padded", "[  12] [12  ]"}, Case{"hud_braces", "{12} left"},
          Case{"hud_plain", "No value here"}, Case{"hud_unknown", "hud_unknown - NT -"}}) {
        EXPECT_EQ(MakeLabel(c.term, "12").text, c.shown) << c.term;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(LocalizationReplaceByValueTest, ATranslationThatIsNotAFormatIsShownUnchangedAndLogged) {
    struct Case {
        const char* term;
        const char* shown;
    };
    // These have a lone opening brace, an index 1 when there is only one value, and a lone closing
    // brace. In the second even {0} stays as it is, so a failed format is never filled in part.
    for (const Case c : {Case{"hud_stray", "Broken { text"}, Case{"hud_second", "{0} of {1}"},
                         Case{"hud_closing", "Odd } brace"}}) {
        // Emptied for each case, so the warning found below belongs to this term.
        log.Clear();
        EXPECT_EQ(MakeLabel(c.term, "12").text, c.shown) << c.term;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.term)) << c.term;
    }
}

TEST_F(LocalizationReplaceByValueTest, IsAppliedOnceAndNotRedoneOnALanguageChange) {
    Engine::Text& text = MakeLabel("hud_day", "3");
    service.SetLanguage(1);
    // Would start anything the language change had queued; the label keeps its English text
    // because the value is applied at the component's one start.
    world.RunStarts();
    EXPECT_EQ(text.text, "Day 3");
}

TEST_F(LocalizationReplaceByValueTest, WithoutATextFieldItLogsAndGoesOn) {
    Engine::SceneObject& object = world.CreateDormant("Label", nullptr, world.activeScene());
    // The object gets no Text and the `text` field is left unset, so the start has nowhere to
    // write and must warn instead.
    auto& replace = object.AddComponent<LocalizationReplaceByValue>();
    replace.localizationTerm = "hud_day";
    container.Inject(replace);
    world.Awaken(object);
    world.RunStarts();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'text' is empty"));
}

}  // namespace
}  // namespace Zundrel::Game::Localization
