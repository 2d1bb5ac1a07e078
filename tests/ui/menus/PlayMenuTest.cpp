#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "tests/ui/menus/MenusFixture.h"
#include "ui/menus/play/PlayMenu.h"
#include "ui/widgets/controls/ControlWidgets.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"

namespace Zundrel::Views::Testing {
namespace {

using UI::Widgets::CheckBoxWidget;
using UI::Widgets::CustomCheckboxWidget;
using UI::Widgets::OptionSelectionWidget;

// The play menu with every control, each widget a child of the page so it loads when the page shows.
class PlayMenuTest : public MenusFixture {
public:
    PlayMenuTest() {
        menu = &MakeView<VornPlayMenu>("PlayMenu");
        Engine::SceneObject& page = menu->gameObject();
        menu->playGameButton = &MakeButton("Play", 10, 500, &page);
        menu->playWithTrapsGameButton = &MakeButton("PlayWithTraps", 120, 500, &page);
        menu->closeButton = &MakeButton("Close", 230, 500, &page);
        menu->selectionDifficultyWidget = &Options("Difficulty");
        menu->graphicsQualityWidget = &Options("Quality");
        float x = 10.0f;
        using Field = Engine::Ref<UI::Widgets::Widget>*;
        for (auto [name, field] : {std::pair<const char*, Field>{"Tutorial", &menu->tutorialWidget},
                                   {"SkipIntro", &menu->skipIntro},
                                   {"InteractionPreview", &menu->interactionPreviewWidget},
                                   {"Darker", &menu->darkerWidget},
                                   {"Subtitles", &menu->subtitlesWidget},
                                   {"Flares", &menu->flaresWidget}}) {
            Engine::SceneObject& object = MakeTappable(name, x, 100, &page);
            object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
            auto& box = Add<CheckBoxWidget>(object);
            box.propertyName = name;
            *field = &box;
            x += 110.0f;
        }
        Engine::SceneObject& skinObject = MakeTappable("Skin", 10, 300, &page);
        auto& skin = Add<CustomCheckboxWidget>(skinObject);
        skin.propertyName = "SkinActivated";
        menu->trapSkinWidget = &skin;
    }

    OptionSelectionWidget& Options(const std::string& property) {
        auto& widget = Add<OptionSelectionWidget>(Make(property, &menu->gameObject()));
        widget.propertyName = property;
        return widget;
    }
    void ShowMenu() {
        menu->Show(tokens.GetToken()).Forget();
        Settle();
    }

    VornPlayMenu* menu = nullptr;
};

// Each stored option reaches the settings as its widget loads with the page; later changes follow at once.
TEST_F(PlayMenuTest, EveryOptionIsCopiedIntoTheSettingsAsItsWidgetAnnouncesIt) {
    for (const char* key : {"Tutorial", "SkipIntro", "Darker", "Subtitles", "Flares"}) {
        store.SaveBoolProperty(key, true);
    }
    store.SaveIntProperty("Difficulty", 2);
    store.SaveIntProperty("Quality", 2);
    int qualityAnnounced = 0;
    extraSettings.OnQualityUpdated().Add([&] { ++qualityAnnounced; });
    Wake();
    ShowMenu();
    EXPECT_EQ(settings.DifficultyMode(), Data::DifficultyMode::Medium);
    EXPECT_EQ(settings.GraphicsQuality(), 2);
    EXPECT_EQ(qualityAnnounced, 1);
    EXPECT_TRUE(settings.Tutorial());
    EXPECT_TRUE(settings.SkipIntro());
    EXPECT_TRUE(settings.Darker());
    EXPECT_TRUE(settings.Subtitles());
    EXPECT_TRUE(extraSettings.FlaresSettings().AreFlaresAllowed());

    settings.SetInteractionPreview(false);
    Tap(*menu->interactionPreviewWidget);
    EXPECT_TRUE(settings.InteractionPreview());
    Tap(*menu->tutorialWidget);
    EXPECT_FALSE(settings.Tutorial());
    CustomCheckboxWidget& skin = *menu->trapSkinWidget;
    skin.SetEnable();
    EXPECT_FALSE(settings.TrapSkinSelected()) << "a custom switch is silent until its owner announces it";
    skin.UpdateValue();
    EXPECT_TRUE(settings.TrapSkinSelected());
}

// Play, play with traps (5 in hand) and close only raise the page's events.
TEST_F(PlayMenuTest, TheButtonsRaiseThePagesEventsAndPlayingWithTrapsAsksForFive) {
    Engine::CaptureSink log;
    int started = 0;
    int closed = 0;
    menu->OnClickStartGame().Add([&] { ++started; });
    menu->OnClickCloseMenu().Add([&] { ++closed; });
    Wake();
    menu->playWithTrapsGameButton->interactable = false;
    ShowMenu();
    EXPECT_TRUE(menu->playWithTrapsGameButton->interactable) << "each show makes it usable again";

    settings.SetStartTraps(1);
    Tap(*menu->playGameButton);
    EXPECT_EQ(settings.StartTraps(), 1);
    EXPECT_TRUE(log.Contains("PlayGameButtonOnClick"));
    Tap(*menu->playWithTrapsGameButton);
    EXPECT_EQ(settings.StartTraps(), 5);
    EXPECT_EQ(started, 2);
    Tap(*menu->closeButton);
    EXPECT_EQ(closed, 1);
}

// Without its optional controls the page still copies its options; a required one missing is named.
TEST_F(PlayMenuTest, APageWithoutItsOptionalControlsWorksAndAMissingRequiredOneIsNamed) {
    Engine::CaptureSink log;
    world.DestroyImmediate(menu->closeButton->gameObject());
    world.DestroyImmediate(menu->playWithTrapsGameButton->gameObject());
    world.DestroyImmediate(menu->tutorialWidget->gameObject());
    world.DestroyImmediate(menu->trapSkinWidget->gameObject());
    world.DestroyImmediate(menu->darkerWidget->gameObject());
    store.SaveBoolProperty("SkipIntro", true);
    Wake();
    ShowMenu();
    EXPECT_TRUE(settings.SkipIntro());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'darkerWidget' is empty"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace Zundrel::Views::Testing
