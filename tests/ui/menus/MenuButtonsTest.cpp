/*
 * Clicks the small components that sit on menu buttons and reads what reached the application, the
 * analytics and the audio fake. OnButton builds a dormant object, lets the test fill in the
 * component's fields and only then wakes it. A click is a direct call to the button's onClick
 * event, so no input or frames are involved. The platform picker and the item label have no click
 * to test and are driven through their own methods.
 */
#include "ui/menus/buttons/MenuButtons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Application.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/services/RecordingAnalytics.h"

namespace Zundrel::Views {
namespace {

using Lines = std::vector<std::string>;

class MenuButtonsTest : public ::testing::Test {
protected:
    MenuButtonsTest() { world.Set<Engine::Application>(&app); }
    // Runs before the members are destroyed, so the world is torn down with no application
    // registered.
    ~MenuButtonsTest() override { world.Set<Engine::Application>(nullptr); }

    // A button object with the component, set up before it wakes.
    template <class T>
    T& OnButton(const std::function<void(T&)>& setUp) {
        Engine::SceneObject& object = world.CreateDormant("Button", nullptr, scene);
        // Remembers the newest button only: a second OnButton call overwrites it, so a test that
        // needs both keeps the first one itself.
        button = &object.AddComponent<Engine::Button>();
        T& component = object.AddComponent<T>();
        setUp(component);
        world.Awaken(object);
        return component;
    }

    Engine::CaptureSink log;
    Engine::Application app;
    Services::Testing::RecordingAnalytics analytics;
    // Declared after the application and the analytics, hence destroyed before them, while the
    // components' pointers to them are still valid.
    Engine::World world;
    Engine::Scene& scene = world.CreateScene("Menu");
    Engine::Button* button = nullptr;
};

TEST_F(MenuButtonsTest, LinkButtonsOpenTheLinkAndReportItAsTheirKindSays) {
    struct Case {
        const char* name;
        bool byPlatform;
        bool withAnalytics;
        std::string target;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"plain", false, true, "Store", {"UI_Click_External {Target=s:Store, Placement=s:Menu}"}},
        {"no target", false, true, "", {"UI_Click_External {Target=s:Undefined, Placement=s:Menu}"}},
        {"no analytics", false, false, "Store", {}},
        {"by platform", true, true, "", {"UI_Click_External {Target=s:Undefined, Placement=s:Menu}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.events.clear();
        // Opened links pile up over the cases, unlike the events cleared above, so each case
        // expects one more than this count.
        const size_t opened = app.openedUrls().size();
        // Takes the base type, so the same setup also serves the by-platform button.
        auto setUp = [&](EnterURLOnClick& link) {
            link.url = "https://example.org/store";
            link.targetName = c.target;
            link.placement = "Menu";
            // With no analytics the link must still open; only the report is left out.
            link.analytics = c.withAnalytics ? &analytics : nullptr;
        };
        if (c.byPlatform) {
            OnButton<EnterURLByPlatformOnClick>(setUp);
        } else {
            OnButton<EnterURLOnClick>(setUp);
        }
        button->onClick.Invoke();
        EXPECT_EQ(analytics.events, c.expected);
        ASSERT_EQ(app.openedUrls().size(), opened + 1);
        EXPECT_EQ(app.openedUrls().back(), "https://example.org/store");
    }
}

TEST_F(MenuButtonsTest, TheAnalyticsAndSoundButtonsDoTheirOneJobUntilTheyGo) {
    auto& send = OnButton<SendAnalyticsEventOnClick>([&](SendAnalyticsEventOnClick& b) {
        b.eventName = "UI_Click_Credits";
        b.analytics = &analytics;
    });
    Engine::Button* sendButton = button;
    Game::Audio::Testing::FakeAudioProvider audio;
    OnButton<StopSoundOnClick>([&](StopSoundOnClick& b) {
        b.audioName = "MenuMusic";
        b.audioProvider = &audio;
    });
    sendButton->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(analytics.events, Lines{"UI_Click_Credits"});
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].method + " " + audio.calls[0].sound, "StopSoundWithFade MenuMusic");

    // Removes the component but leaves its button, so the next click shows that the component took
    // its handler off onClick: the count stays at 1.
    world.DestroyImmediate(send);
    sendButton->onClick.Invoke();
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(MenuButtonsTest, ThePlatformPickShowsTheAndroidButtonAndTheItemLabelHoldsTheName) {
    Engine::SceneObject& apple = world.CreateObject("Apple", nullptr, &scene);
    Engine::SceneObject& android = world.CreateObject("Android", nullptr, &scene);
    android.SetActive(false);
    auto& appleButton = apple.AddComponent<Engine::Button>();
    auto& androidButton = android.AddComponent<Engine::Button>();
    androidButton.interactable = false;
    auto& pick = world.CreateObject("Pick", nullptr, &scene).AddComponent<SelectButtonByPlatform>();
    pick.iphoneButton = &appleButton;
    pick.androidButton = &androidButton;
    // No frame runs in this test, so Start is called by hand, once both buttons are assigned. The
    // two begin in the opposite state to the one expected, so the pick has to change each of them.
    pick.Start();
    EXPECT_FALSE(apple.activeSelf());
    EXPECT_FALSE(appleButton.interactable);
    EXPECT_TRUE(android.activeSelf());
    EXPECT_TRUE(androidButton.interactable);

    Engine::SceneObject& labelObject = world.CreateObject("Label", nullptr, &scene);
    auto& label = labelObject.AddComponent<Engine::Text>();
    auto& info = labelObject.AddComponent<ItemInfoView>();
    EXPECT_EQ(info.ItemName(), "") << "no label set yet";
    info.itemName = &label;
    info.SetItemName("Key");
    EXPECT_EQ(label.text, "Key");
    EXPECT_EQ(info.ItemName(), "Key");
}

}  // namespace
}  // namespace Zundrel::Views
