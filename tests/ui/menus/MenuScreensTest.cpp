/*
 * Runs the menu screens and life widgets against real settings models, with fakes for the services
 * around them. A test builds its views and controls, assigns them to the screen's fields, calls
 * Wake, and then taps buttons or changes widget values and lets frames pass where a screen needs
 * time. Results are read from the settings, the texts and images, or the counters in the fakes.
 * Screens and popups that are looked up rather than assigned come from canvasRoot.views, so
 * leaving one out of that list is how a test makes it absent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/pause/PauseViewController.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/VornExtraExtraSettings.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/pause/PauseFakes.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/input/FakeGameInputController.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/ui/hud/FakeGameMessageView.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/menus/endgame/EndGameScreens.h"
#include "ui/menus/lives/LifeViews.h"
#include "ui/menus/pause/PauseUIView.h"
#include "ui/menus/settings/SettingsScreens.h"
#include "ui/menus/transition/SceneTransitionViews.h"
#include "ui/widgets/controls/ControlWidgets.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"

namespace Zundrel::Views {
namespace {

using UI::Widgets::CheckBoxWidget;
using UI::Widgets::OptionSelectionWidget;
using UI::Widgets::SliderWidget;

// An accept/cancel popup answering with a preset choice, or never while answer is empty.
class FakeConfirmPopup final : public View, public IPopupAcceptCancelPauseView {
public:
    using View::Hide;
    using View::Show;
    std::optional<bool> answer;
    int asked = 0;
    Engine::Event<bool>& OnAcceptOrCancelEvent() override { return event_; }
    // Finishes without waiting for any input. An empty answer is returned as false, the same as a
    // cancel.
    Engine::Task<bool> ShowAndWaitForAcceptOrCancel(Engine::CancellationToken) override {
        ++asked;
        co_return answer.value_or(false);
    }

private:
    Engine::Event<bool> event_;
};

// An accept popup that never makes the caller wait. Each overload ends in Count, so shown rises by
// one whichever form of the message a screen picks.
class FakeAcceptPopup final : public View, public IPopupAcceptMessageView {
public:
    using IPopupAcceptMessageView::ShowAndWaitToAccept;
    using View::Hide;
    using View::Show;
    int shown = 0;
    Engine::Event<>& OnAcceptEvent() override { return event_; }
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken) override { return Count(); }
    Engine::Task<> ShowAndWaitToAccept(const std::string&, Engine::CancellationToken) override {
        return Count();
    }
    Engine::Task<> ShowAndWaitToAccept(const std::optional<std::vector<std::string>>&,
                                       Engine::CancellationToken) override {
        return Count();
    }
    Engine::Task<> ShowAndWaitToAccept(const std::string&, const std::string&,
                                       Engine::CancellationToken) override {
        return Count();
    }
    Engine::Task<> ShowAndWaitToAccept(const std::string&, const std::optional<std::vector<std::string>>&,
                                       Engine::CancellationToken) override {
        return Count();
    }

private:
    Engine::Task<> Count() {
        ++shown;
        return Engine::CompletedTask();
    }
    Engine::Event<> event_;
};

// The movement joystick of a control scheme, sized through its rectangle.
class FakeJoystickView final : public View, public Input::IGameMovementInputView {
public:
    using View::Hide;
    using View::Show;
    // Finds the rectangle that MakeView puts on the same object, so the size a slider sets can be
    // read back from it.
    Engine::RectTransform* RectTransform() const override { return GetComponent<Engine::RectTransform>(); }
    Engine::Event<>& OnActionBegin() override { return event_; }
    Engine::Event<>& OnActionEnd() override { return event_; }
    // Both bases have a Visible; this one override answers for the two of them with the view's
    // real state.
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(float, float) override {}
    void SetToOrigin() override {}

private:
    Engine::Event<> event_;
};

class MenuScreensTest : public UI::Widgets::Testing::WidgetsFixture {
public:
    MenuScreensTest() {
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<Vorn::Code::Interfaces::IVornExtraSettings>().FromInstance(&extra);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<ICanvasRoot>().FromInstance(&canvasRoot);
        // Every test starts with three lives out of three; those about lives change the current
        // number afterwards.
        settings.SetGameLifes(3);
        settings.SetCurrentGameLifes(3);
    }
    // The screens go before the services declared here, which they unsubscribe from.
    ~MenuScreensTest() override { world.DestroyImmediate(*root); }

    // Adds the rectangle and the canvas group before the view, so that they are already on the
    // object when the view is added and woken.
    template <class T>
    T& MakeView(const std::string& name) {
        Engine::SceneObject& object = Make(name);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::CanvasGroup>();
        return Add<T>(object);
    }
    // The property name is the key under which a widget's value is stored. All sliders and check
    // boxes share one screen position, which does no harm because the tests set their values
    // directly instead of tapping them.
    SliderWidget& MakeSlider(const std::string& property) {
        Engine::SceneObject& object = MakeTappable(property, 0.0f, 500.0f);
        object.AddComponent<Engine::Slider>();
        auto& widget = Add<SliderWidget>(object);
        widget.propertyName = property;
        return widget;
    }
    CheckBoxWidget& MakeCheckBox(const std::string& property) {
        Engine::SceneObject& object = MakeTappable(property, 0.0f, 500.0f);
        object.AddComponent<Engine::Toggle>();
        auto& widget = Add<CheckBoxWidget>(object);
        widget.propertyName = property;
        return widget;
    }
    // Has no tappable area: a test picks an option by writing selected and then calling
    // UpdateValue, which passes the choice on to the screen.
    OptionSelectionWidget& MakeOptions(const std::string& property) {
        auto& widget = Add<OptionSelectionWidget>(Make(property));
        widget.propertyName = property;
        return widget;
    }
    Engine::Text& MakeText(const std::string& name) { return Make(name).AddComponent<Engine::Text>(); }

    // Must stay above settings, which is constructed from it and writes the frame rate of the
    // chosen quality into it.
    Engine::AppSettings app;
    Data::Settings settings{app};
    Vorn::Code::VornExtraExtraSettings extra;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Zundrel::Testing::FakeCanvasRoot canvasRoot;
};

// Both placeholders in the lives text take the same number, so three lives give "Vidas: 3 (3)". No
// game mode is set, and the first of the four keys is the one expected, framed by dashes.
TEST_F(MenuScreensTest, VornPauseScreenAnswersThePauseControllerAndShowsTheLivesAtShowTime) {
    localization.table = {{"pause_remaining_lifes", "Vidas: {0} ({0})"}, {"mode_ghost", "Fantasma"}};
    auto& screen = MakeView<VornPauseUIView>("Pause");
    screen.gameModeText = &MakeText("Mode");
    screen.livesText = &MakeText("Lives");
    screen.gamemodes_keys = {"mode_ghost", "mode_normal", "mode_hard", "mode_extra"};
    screen.continueButton = &MakeButton("Continue", 0.0f, 0.0f);
    screen.backToMenuButton = &MakeButton("Back", 200.0f, 0.0f);
    canvasRoot.views = {&screen};
    Wake();
    Game::PauseViewController controller;
    controller.Inject(&audio, &canvasRoot, nullptr, &container);

    pause.paused = true;  // the screen's own fades then run on unscaled time, as under the real controller
    // Continue must answer true and back to menu false. Going through both also shows that the
    // same screen and controller can pause a second time.
    for (const bool back : {false, true}) {
        settings.SetCurrentGameLifes(3);
        std::optional<bool> result;
        // The lambda captures nothing and gets its references as parameters, because the closure
        // is gone at the end of this statement while the coroutine is still waiting for a tap.
        // Parameters are kept in the coroutine's own frame.
        [](Game::PauseViewController& c, std::optional<bool>& out)
            -> Engine::Task<> { out = co_await c.PauseGame(true, {}); }(controller, result).Forget();
        Frames(2);
        // Lowered to 2 while the screen is up: the text must still say 3, since it is filled in
        // when the screen shows and not refreshed afterwards.
        settings.SetCurrentGameLifes(2);
        EXPECT_EQ(screen.livesText->text, "Vidas: 3 (3)");
        EXPECT_EQ(screen.gameModeText->text, "- Fantasma -");
        Tap(back ? *screen.backToMenuButton : *screen.continueButton);
        Frames(10);
        ASSERT_TRUE(result.has_value()) << back;
        EXPECT_EQ(*result, !back);
    }
}

// With no confirmation popup on the canvas the screen leaves at once; with one, it leaves only on
// a true answer. The popup is created in every case but listed only when the case wants it, so
// asked must stay 0 in the first.
TEST_F(MenuScreensTest, BasePauseScreenLeavesOnlyWhenTheConfirmationAllows) {
    struct Case {
        bool popup;
        std::optional<bool> answer;
        bool leaves;
    };
    for (const Case& c : {Case{false, {}, true}, Case{true, true, true}, Case{true, false, false}}) {
        auto& screen = MakeView<PauseUIView>("Pause");
        screen.backToMenuButton = &MakeButton("Back", 200.0f, 0.0f);
        auto& popup = MakeView<FakeConfirmPopup>("Confirm");
        popup.answer = c.answer;
        canvasRoot.views = {&screen};
        if (c.popup) {
            canvasRoot.views.push_back(&popup);
        }
        Wake();
        int exits = 0;
        // Captures a counter that lives for one round only; the screen holding this handler is
        // destroyed below, before the counter goes out of scope.
        screen.OnExitGameActionBegin().Add([&exits] { ++exits; });
        screen.Show({}).Forget();
        Frames(5);
        Tap(*screen.backToMenuButton);
        Frames(2);
        EXPECT_EQ(exits, c.leaves ? 1 : 0) << c.popup;
        EXPECT_EQ(popup.asked, c.popup ? 1 : 0);
        // Each round builds its own screen and popup, so the old ones have to go before the next
        // Wake and tap. The canvas list is assigned afresh at the top of the round, which drops
        // the pointers to them.
        world.DestroyImmediate(screen.gameObject());
        world.DestroyImmediate(popup.gameObject());
        Frames(1);
    }
}

// Covers the path from a widget's change through the screen's handler to the settings model, and
// on to audio, frame rate and warning text, with no frames in between: every effect must be there
// when the setter returns.
TEST_F(MenuScreensTest, SettingsHandlersWriteTheModelAndApplyAtOnce) {
    auto& screen = MakeView<VornSettingsUIView>("Settings");
    SliderWidget& music = MakeSlider("Music");
    SliderWidget& sound = MakeSlider("Sound");
    SliderWidget& sensitivity = MakeSlider("Sensitivity");
    OptionSelectionWidget& quality = MakeOptions("Quality");
    CheckBoxWidget& vibration = MakeCheckBox("Vibration");
    CheckBoxWidget& flares = MakeCheckBox("Flares");
    screen.musicSlider = &music;
    screen.soundSlider = &sound;
    screen.sensitivitySlider = &sensitivity;
    screen.qualityWidget = &quality;
    screen.vibrationWidget = &vibration;
    screen.flaresWidget = &flares;
    Engine::SceneObject& warningObject = Make("Warning");
    auto& warning = Add<VornActivateResourcesPerformaceWarningText>(warningObject);
    // The warning shows from quality 2 upwards or whenever flares are allowed. Below, quality 2
    // turns it on, quality 0 turns it off, and flares turn it on again although the quality is
    // still 0.
    warning.intToReach = 2;
    // A child of the warning object, so that switching the text off leaves the component that
    // controls it active.
    warning.element = &Make("WarningText", &warningObject);
    Wake();

    music.Slider()->SetValue(0.5f);
    sound.Slider()->SetValue(0.25f);
    sensitivity.Slider()->SetValue(0.75f);
    EXPECT_FLOAT_EQ(settings.Music(), 0.5f);
    EXPECT_FLOAT_EQ(settings.Sound(), 0.25f);
    EXPECT_FLOAT_EQ(settings.SensivityValue(), 0.75f);
    int musicCalls = 0;
    // Looks through the whole record: one change of the music slider makes one volume call, and
    // moving the other two sliders adds none.
    for (const auto& call : audio.calls) {
        musicCalls += call.method == "SetMusicVolume" ? 1 : 0;
    }
    EXPECT_EQ(musicCalls, 1);

    quality.selected = 2;
    quality.UpdateValue();
    EXPECT_EQ(settings.GraphicsQuality(), 2);
    EXPECT_EQ(app.targetFrameRate, 30);  // the third preset
    EXPECT_TRUE(warning.element->activeSelf());
    quality.selected = 0;
    quality.UpdateValue();
    EXPECT_FALSE(warning.element->activeSelf());
    flares.SetBool(true);
    EXPECT_TRUE(extra.AreFlaresAllowed());
    EXPECT_TRUE(warning.element->activeSelf());

    // Goes both ways, so the check cannot pass merely because the setting already had the expected
    // value.
    vibration.SetBool(true);
    EXPECT_TRUE(settings.Vibration());
    vibration.SetBool(false);
    EXPECT_FALSE(settings.Vibration());
}

// The pause screen and the settings screen each have their own pair of sliders for the same two
// values, so both pairs are put through the same checks.
TEST_F(MenuScreensTest, JoystickAndViewDistanceSlidersResizeTheJoystickAndMoveTheFarClipPlane) {
    Game::Input::Testing::FakeGameInputControllerManager manager;
    Game::Input::Testing::FakeGameInputController scheme;
    manager.currentController = &scheme;
    Game::Player::Testing::FakePlayerCamera camera;
    Game::Player::Testing::FakePlayer player;
    player.playerCamera = &camera;
    container.Bind<Game::Input::IGameInputControllerManager>().FromInstance(&manager);
    container.Bind<Game::Player::IPlayer>().FromInstance(&player);
    auto& joystick = MakeView<FakeJoystickView>("Joystick");
    scheme.inputViews = {&joystick};
    scheme.movement.rect = joystick.RectTransform();

    auto& pauseScreen = MakeView<VornPauseUIView>("Pause");
    auto& settingsScreen = MakeView<VornSettingsUIView>("Settings");
    struct Case {
        SliderWidget& joystick;
        SliderWidget& distance;
    };
    const Case cases[] = {{MakeSlider("PauseJoystick"), MakeSlider("PauseDistance")},
                          {MakeSlider("Joystick"), MakeSlider("CameraDistanceView")}};
    pauseScreen.joystickSlider = &cases[0].joystick;
    pauseScreen.cameraDistanceViewSlider = &cases[0].distance;
    settingsScreen.joystickSlider = &cases[1].joystick;
    settingsScreen.cameraDistanceViewSlider = &cases[1].distance;
    Wake();

    float distance = 40.0f;
    for (const Case& c : cases) {
        // Shrinks the joystick again before each round; otherwise the 200 left by the first screen
        // would hide a second slider that does nothing.
        joystick.RectTransform()->SetSizeDelta({10.0f, 10.0f});
        c.joystick.Slider()->SetValue(0.5f);
        EXPECT_EQ(joystick.RectTransform()->sizeDelta(), Engine::Vector2(200.0f, 200.0f));
        // Gives 60 for the pause screen and 80 for the settings screen. The values differ so that
        // the second round cannot pass on what the first one left behind.
        distance += 20.0f;
        // The range is widened before the value is set, so that 60 and 80 both fit inside it.
        c.distance.Slider()->SetMaxValue(200.0f);
        c.distance.Slider()->SetValue(distance);
        EXPECT_FLOAT_EQ(settings.CameraDistanceView(), distance);
        EXPECT_FLOAT_EQ(camera.farClipPlane, distance);
    }

    // A scheme without a movement joystick: nothing to resize.
    scheme.inputViews.clear();
    // The scheme's movement rectangle still points at the joystick, but with no input views listed
    // the slider must leave its size at 200.
    cases[0].joystick.Slider()->SetValue(0.25f);
    EXPECT_EQ(joystick.RectTransform()->sizeDelta(), Engine::Vector2(200.0f, 200.0f));
}

TEST_F(MenuScreensTest, ShowingTheSettingsAgainReappliesTheStoredQuality) {
    auto& screen = MakeView<VornSettingsUIView>("Settings");
    OptionSelectionWidget& quality = Add<OptionSelectionWidget>(Make("Quality", &screen.gameObject()));
    quality.propertyName = "Quality";
    screen.qualityWidget = &quality;
    // Saved under the widget's property name before Wake, as if chosen in an earlier session.
    store.SaveIntProperty("Quality", 2);
    Wake();
    for (int shown = 0; shown < 2; ++shown) {
        // Puts the model back to 0 each round, so a 2 afterwards can only have come from the store
        // during this showing. The second round proves that the value is applied on every show and
        // not just the first.
        settings.SetGraphicsQuality(0);
        screen.Show({}).Forget();
        Frames(10);
        EXPECT_EQ(settings.GraphicsQuality(), 2) << shown;
        screen.Hide({}).Forget();
        Frames(10);
    }
}

// The base screen takes vibration from an option list, where index 1 means on and 0 off, while the
// other settings screen in these tests uses a check box for it.
TEST_F(MenuScreensTest, BaseVibrationIsTheSecondOption) {
    auto& screen = MakeView<SettingsUIView>("Settings");
    OptionSelectionWidget& vibration = MakeOptions("Vibration");
    screen.vibrationWidget = &vibration;
    Wake();
    for (const int option : {1, 0}) {
        vibration.selected = option;
        vibration.UpdateValue();
        EXPECT_EQ(settings.Vibration(), option == 1);
    }
}

// The option's index is used unchanged as the language number, both in the settings and in the
// localization, which must switch without a restart.
TEST_F(MenuScreensTest, ChoosingALanguageStoresAndSwitchesIt) {
    auto& screen = MakeView<LanguagesUIView>("Languages");
    OptionSelectionWidget& languages = MakeOptions("Language");
    screen.languageSelection = &languages;
    Wake();
    languages.selected = 1;
    languages.UpdateValue();
    EXPECT_EQ(settings.Language(), 1);
    EXPECT_EQ(localization.language, 1);
}

// While the skin is locked a click only brings up the popup and the setting stays false. Once
// unlocked, clicks flip it to true and back to false, and the popup count stays at 1.
TEST_F(MenuScreensTest, TrapSkinSwitchWaitsForTheUnlock) {
    auto& screen = MakeView<SettingsUIView>("Settings");
    auto& popup = MakeView<FakeAcceptPopup>("Accept");
    canvasRoot.views = {&popup};
    auto& skin = Add<SelectTrapSkinWidget>(Make("Skin"));
    skin.propertyName = "TrapSkin";
    screen.trapSkinWidget = &skin;
    Wake();
    skin.CheckboxClicked();
    EXPECT_EQ(popup.shown, 1);
    EXPECT_FALSE(settings.TrapSkinSelected());
    settings.SetTrapSkinUnlocked(true);
    for (const bool expected : {true, false}) {
        skin.CheckboxClicked();
        EXPECT_EQ(settings.TrapSkinSelected(), expected);
    }
    EXPECT_EQ(popup.shown, 1);
}

TEST_F(MenuScreensTest, CompletionScreenWaitsOnceForBackToMenu) {
    localization.table = {{"endgame_ui_text_challenge", "Reto"}};
    auto& screen = MakeView<CompleteGameUIView>("Complete");
    screen.gameModeText = &MakeText("Mode");
    screen.backToMenuButton = &MakeButton("Back", 0.0f, 0.0f);
    Wake();
    for (const std::string key : {"endgame_ui_text_challenge", ""}) {
        int done = 0;
        // Captures nothing, for the same reason as the pause test's lambda, and takes the key by
        // value so that the coroutine owns its copy during the wait.
        [](CompleteGameUIView& s, std::string k, int& d) -> Engine::Task<> {
            co_await s.ShowGameComplete(k, {});
            ++d;
        }(screen, key, done)
                                                                .Forget();
        // Read before any frame has run: the title is set as soon as the call is made, and an
        // empty key gives an empty title.
        EXPECT_EQ(screen.gameModeText->text, key.empty() ? "" : "Reto");
        Frames(2);
        EXPECT_EQ(done, 0);
        Tap(*screen.backToMenuButton);
        // Two taps in a row must end one showing once. The next round's check for 0 before its own
        // tap also shows that the spare tap is not saved up to end that showing early.
        Tap(*screen.backToMenuButton);
        Frames(2);
        EXPECT_EQ(done, 1);
    }
}

// A show before any game has started counts for neither component. After StartGame, two shows give
// 1 for the one left on its default and 2 for the one with achieveEventJustOnce switched off.
TEST_F(MenuScreensTest, ShowingTheCompletionScreenAchievesTheEventOncePerGameOrEachTime) {
    Game::Testing::FakeGameRestarter restarter;
    container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
    auto& screen = MakeView<CompleteGameUIView>("Complete");
    canvasRoot.views = {&screen};
    auto& once = Add<AchieveCheckableEventOnShowCreditsView>(Make("Once"));
    once.eventToAchieveName = "CompletedOnce";
    auto& always = Add<AchieveCheckableEventOnShowCreditsView>(Make("Always"));
    always.eventToAchieveName = "CompletedEachTime";
    always.achieveEventJustOnce = false;
    Wake();
    int onceCount = 0, alwaysCount = 0;
    level.GetCheckableEvent("CompletedOnce")->OnAchieve().Add([&onceCount] { ++onceCount; });
    level.GetCheckableEvent("CompletedEachTime")->OnAchieve().Add([&alwaysCount] { ++alwaysCount; });

    screen.Show({}).Forget();
    Frames(10);
    EXPECT_EQ(onceCount + alwaysCount, 0) << "listening starts with a game";
    screen.Hide({}).Forget();
    Frames(10);
    restarter.StartGame();
    for (int shown = 0; shown < 2; ++shown) {
        screen.Show({}).Forget();
        Frames(10);
        screen.Hide({}).Forget();
        Frames(10);
    }
    EXPECT_EQ(onceCount, 1);
    EXPECT_EQ(alwaysCount, 2);
    // The restarter is a local of this test and is gone before the fixture's destructor clears the
    // remaining objects, so its listeners are removed here.
    world.DestroyImmediate(once.gameObject());  // before the restarter they listen to
    world.DestroyImmediate(always.gameObject());
}

TEST_F(MenuScreensTest, TransitionTitlesShowOnlyNonEmptyTextsAndNeverWait) {
    auto& view = MakeView<VornSceneTransitionView>("Transition");
    auto& title = MakeView<Testing::FakeGameMessageView>("Title");
    auto& subtitle = MakeView<Testing::FakeGameMessageView>("Subtitle");
    // Each message would stay up for five seconds, so a ShowTitle that waited for it could not be
    // complete on return.
    title.showSeconds = subtitle.showSeconds = 5.0;
    view.titleMessage = &title;
    view.subtitleMessage = &subtitle;
    Wake();
    EXPECT_TRUE(view.ShowTitle("", "", {}).IsCompleted());
    EXPECT_TRUE(view.ShowTitle("Ruta", "", {}).IsCompleted());
    // Exactly one message after two calls: the earlier call with empty texts sent nothing to the
    // title.
    EXPECT_EQ(title.messages, std::vector<std::string>{"Ruta"});
    EXPECT_TRUE(subtitle.messages.empty());
    EXPECT_EQ(view.LifeProgressView(), nullptr);
}

TEST_F(MenuScreensTest, LampsAndHeartsFollowTheLivesLeft) {
    settings.SetIsPlaying(true);
    Engine::SceneObject& lampsObject = Make("Lamps");
    auto& lamps = Add<LifeWidget>(lampsObject);
    for (int i = 0; i < 3; ++i) {
        AlarmData alarm;
        alarm.shineImg = &Make("Shine" + std::to_string(i)).AddComponent<Engine::Image>();
        alarm.alarmImg = &Make("Alarm" + std::to_string(i)).AddComponent<Engine::Image>();
        lamps.alarms.push_back(alarm);
        // The red channel of each config holds its own index, so the colour found on a shine tells
        // which config was applied.
        lamps.configs.push_back(AlarmConfig{{static_cast<float>(i), 0.0f, 0.0f, 1.0f}, {}});
    }
    Engine::SceneObject& heartsObject = Make("Hearts");
    auto& hearts = Add<GantryLifesWidget>(heartsObject);
    auto& icons = Add<GantryLifesIconUpdate>(heartsObject);
    hearts.lifeInfoText = &MakeText("Count");
    for (int i = 0; i < 3; ++i) {
        icons.heartIcons.push_back(&Make("Heart" + std::to_string(i)).AddComponent<Engine::Image>());
    }
    // Black against white: a red of 0 marks a lost heart and a red of 1 a remaining one.
    icons.disableColor = {0.0f, 0.0f, 0.0f, 1.0f};
    Wake();

    struct Case {
        int lifes;
        int lit;       // lamps on
        float colour;  // red of the shine: the config used
        std::string count;
        int whiteHearts;
    };
    // With three lamps, the number lit is 4 minus the lives, kept within 0 to 3, and lit lamps use
    // the config at that number minus one. One life lights 3 with config 2; five lives light none,
    // so that case's colour is not checked. The count text stops at 0 for negative lives, while
    // white hearts stop at the three icons there are, even when the text says 5.
    for (const Case& c : {Case{3, 1, 0.0f, "3", 3}, Case{1, 3, 2.0f, "1", 1}, Case{0, 3, 2.0f, "0", 0},
                          Case{-1, 3, 2.0f, "0", 0}, Case{5, 0, 0.0f, "5", 3}}) {
        settings.SetCurrentGameLifes(c.lifes);
        // The lives are changed first and both objects shown again afterwards, so the checks cover
        // what the widgets display on being shown.
        ShowAgain(lampsObject);
        ShowAgain(heartsObject);
        for (int i = 0; i < 3; ++i) {
            const AlarmData& alarm = lamps.alarms[static_cast<size_t>(i)];
            EXPECT_EQ(alarm.alarmImg->gameObject().activeSelf(), i < c.lit) << c.lifes << " lamp " << i;
            if (i < c.lit) {
                EXPECT_FLOAT_EQ(alarm.shineImg->color.r, c.colour) << c.lifes;
            }
            EXPECT_FLOAT_EQ(icons.heartIcons[static_cast<size_t>(i)]->color.r,
                            i < c.whiteHearts ? 1.0f : 0.0f)
                << c.lifes << " heart " << i;
        }
        EXPECT_EQ(hearts.lifeInfoText->text, c.count);
    }
}

// With no life left there is no lamp to animate: the call must return an already completed task
// and must not show the view, so a caller awaiting it goes straight on.
TEST_F(MenuScreensTest, LampSequenceWithNoLifeLeftDoesNothing) {
    auto& view = MakeView<LifeProgressView>("Lamps");
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& lamp = Make("Lamp" + std::to_string(i));
        view.alarmCanvases.push_back(&lamp.AddComponent<Engine::CanvasGroup>());
        view.alarmImages.push_back(&lamp.AddComponent<Engine::Image>());
    }
    Wake();
    settings.SetCurrentGameLifes(0);
    EXPECT_TRUE(view.ShowLifeProgress({}).IsCompleted());
    EXPECT_FALSE(view.Visible());
}

}  // namespace
}  // namespace Zundrel::Views
