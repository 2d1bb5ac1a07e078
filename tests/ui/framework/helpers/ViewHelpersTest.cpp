/*
 * Runs the small view helpers against live views, buttons, sliders and effects, moving time on in
 * frames of 50 ms. Most tests build a dormant object, add and wire components, wake it, then
 * trigger a show, a click or an event and look at the visible result. Several end by destroying
 * the helper and triggering the source again, which shows whether its listeners went with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/ui/framework/helpers/HelpersFixture.h"
#include "ui/framework/helpers/LockButtonUntilCheckableEvent.h"
#include "ui/framework/helpers/ProgressBars.h"
#include "ui/framework/helpers/ShowVFXOnShowView.h"
#include "ui/framework/helpers/Transparentables.h"
#include "ui/framework/helpers/ViewButtons.h"
#include "ui/framework/interface/GameView.h"
#include "ui/framework/interface/IImageSwapperView.h"
#include "ui/framework/interface/ISelectableView.h"

namespace Zundrel::Views {
namespace {

using Testing::HelpersFixture;

class ViewHelpersTest : public HelpersFixture {
public:
    // A hidden view on its own object, with its canvas group.
    template <class T = GameView>
    T& MakeView(const std::string& name, const std::function<void(Engine::SceneObject&)>& extra = {}) {
        // The canvas group and whatever extra adds are in place before the view is added and
        // injected. Fields of the view that a caller sets on the returned reference are set after
        // it woke, but before its first Show.
        Engine::SceneObject& object = Dormant(name);
        object.AddComponent<Engine::CanvasGroup>();
        if (extra) {
            extra(object);
        }
        T& view = AddInjected<T>(object);
        Wake(object);
        return view;
    }
    // Reads the group the view itself uses, which is the one its fade changes.
    static float Alpha(const View& view) { return view.CanvasGroup()->alpha; }
};

TEST_F(ViewHelpersTest, TransparentGroupFollowsTheSettingAndIgnoresItsParents) {
    settings.SetTransparency(0.5f);
    Engine::SceneObject& panel = Dormant("Panel");
    panel.AddComponent<Engine::CanvasGroup>().alpha = 0.2f;
    Engine::SceneObject& control = Dormant("Joystick", &panel);
    auto& group = control.AddComponent<Engine::CanvasGroup>();
    auto& transparentable = AddInjected<CanvasGroupTransparentable>(control);
    Wake(panel);

    // The alpha is one minus the transparency. The panel's 0.2 must not be multiplied in, which
    // would give 0.1 for the combined value checked below.
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_TRUE(group.ignoreParentGroups);
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::Of(control).alpha, 0.5f);

    settings.SetTransparency(0.25f);
    // The live group is checked after this call, at 1 - 0.25 = 0.75. The disabled case that
    // follows goes without it, so there the enabling alone has to read the setting.
    settings.UpdateTransparency();
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);

    // A change made while switched off is picked up at the next enabling.
    control.SetActive(false);
    settings.SetTransparency(0.4f);
    control.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha, 0.6f);

    // With the component gone, a transparency of 0 would still give 1 if something were listening;
    // the alpha stays at 0.6.
    world.DestroyImmediate(transparentable);
    settings.SetTransparency(0.0f);
    settings.UpdateTransparency();
    EXPECT_FLOAT_EQ(group.alpha, 0.6f);
}

// With the self-applying kind the fade runs from the target to the target; the marker kind only
// changes where the fade goes.
struct TransparentViewCase {
    const char* name;
    std::function<void(ViewHelpersTest&, Engine::SceneObject&)> addTransparentable;
    // Alpha right after Show is called, before a frame has run.
    float alphaAtShow;
    // Whether the alpha already equals its target of 0.5 after two frames, which is 0.1 s.
    bool fullAfterTwoFrames;
};

class TransparentViewTest : public ViewHelpersTest,
                            public ::testing::WithParamInterface<TransparentViewCase> {};

TEST_P(TransparentViewTest, ViewFadesToOneMinusTheTransparency) {
    settings.SetTransparency(0.5f);
    GameView& view =
        MakeView("Buttons", [this](Engine::SceneObject& o) { GetParam().addTransparentable(*this, o); });
    // A woken view starts out switched off, so the show below begins from the hidden state.
    ASSERT_FALSE(view.gameObject().activeSelf());

    Engine::Task<> show = view.Show(tokens.GetToken());
    EXPECT_FLOAT_EQ(Alpha(view), GetParam().alphaAtShow);
    Frames(2);
    // The comparison is exact: a fade from 0 is still short of 0.5 here, while one running from
    // 0.5 to 0.5 equals it from the start.
    EXPECT_EQ(Alpha(view) == 0.5f, GetParam().fullAfterTwoFrames) << Alpha(view);
    // Five frames in all, 0.25 s, are enough for either kind to finish its fade.
    Frames(3);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(Alpha(view), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransparentViewTest,
    ::testing::Values(TransparentViewCase{"SelfApplying",
                                          [](ViewHelpersTest& fixture, Engine::SceneObject& o) {
                                              fixture.AddInjected<CanvasGroupTransparentable>(o);
                                          },
                                          0.5f, true},
                      TransparentViewCase{"MarkerOnly",
                                          [](ViewHelpersTest& fixture, Engine::SceneObject& o) {
                                              fixture.AddInjected<CanvasGroupRecordTransparentable>(o);
                                          },
                                          0.0f, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The two flags place the achieve before the lock exists or after it has started; unlocked is the
// state the button should end in.
struct LockCase {
    const char* name;
    bool achieveBeforeStart;
    bool achieveAfterStart;
    bool unlocked;
};

class LockButtonTest : public ViewHelpersTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockButtonTest, ButtonUnlocksOnceTheEventIsAchieved) {
    const LockCase& c = GetParam();
    // Here the event is achieved before the lock can subscribe, so the lock has to look at the
    // event's state when it starts as well as listen for later changes.
    if (c.achieveBeforeStart) {
        checkables.GetCheckableEvent("DoorOpened")->Achieve();
    }
    Engine::SceneObject& object = Dormant("HintButton");
    auto& button = object.AddComponent<Engine::Button>();
    auto& lock = AddInjected<LockButtonUntilCheckableEvent>(object);
    // Button and event name are set while the object is dormant, because the lock needs both once
    // it starts.
    lock.button = &button;
    lock.eventName = "DoorOpened";
    Wake(object);
    if (c.achieveAfterStart) {
        checkables.GetCheckableEvent("DoorOpened")->Achieve();
    }
    EXPECT_EQ(button.interactable, c.unlocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, LockButtonTest,
                         ::testing::Values(LockCase{"NeverAchieved", false, false, false},
                                           LockCase{"AchievedBeforeTheButtonStarted", true, false, true},
                                           LockCase{"AchievedAfterwards", false, true, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ViewHelpersTest, UnlockedButtonStaysUnlockedAndAGoneLockHearsNothing) {
    Engine::SceneObject& object = Dormant("HintButton");
    auto& button = object.AddComponent<Engine::Button>();
    auto& lock = AddInjected<LockButtonUntilCheckableEvent>(object);
    lock.button = &button;
    lock.eventName = "Key";
    Wake(object);
    const auto event = checkables.GetCheckableEvent("Key");
    event->Achieve();
    // A later failure does not lock the button again; the first achieve settles it.
    event->Fail();
    EXPECT_TRUE(button.interactable);

    // Switched off by hand so that an unlock by the destroyed lock would show up as true.
    button.interactable = false;
    world.DestroyImmediate(lock);
    event->Achieve();
    EXPECT_FALSE(button.interactable);
}

TEST_F(ViewHelpersTest, CloseButtonHidesTheViewWithTheTokenOfItsShow) {
    // Filled by the callback inside MakeView, so it points at the button by the time it is
    // assigned to the view.
    Engine::Button* close = nullptr;
    auto& view = MakeView<ClosableOnClickButtonView>(
        "Credits", [&](Engine::SceneObject& o) { close = &o.AddComponent<Engine::Button>(); });
    view.closeButton = close;
    Engine::CancellationTokenSource source;

    view.Show(source.Token()).Forget();
    Frames(5);
    EXPECT_TRUE(view.Visible());
    EXPECT_TRUE(view.ct == source.Token());
    // The view listens to its close button only while shown: one listener after a show, none after
    // the click.
    EXPECT_EQ(close->onClick.runtimeListenerCount(), 1u);

    close->onClick.Invoke();
    EXPECT_EQ(close->onClick.runtimeListenerCount(), 0u);
    // Visible turns false with the click itself, before another frame runs.
    EXPECT_FALSE(view.Visible());
    // The hide runs under the show's token: cancelling it ends the fade at once.
    source.Cancel();
    Frames(1);
    EXPECT_FALSE(view.gameObject().activeSelf());

    // Showing again adds exactly one listener, so repeated shows do not pile them up. Destroying
    // the view while it is shown has to remove that listener as well.
    view.Show(tokens.GetToken()).Forget();
    EXPECT_EQ(close->onClick.runtimeListenerCount(), 1u);
    world.DestroyImmediate(view);
    EXPECT_EQ(close->onClick.runtimeListenerCount(), 0u);
}

TEST_F(ViewHelpersTest, ClickShowsTheViewAndDestroyingDropsOnlyRunTimeListeners) {
    GameView& view = MakeView("Settings");
    Engine::SceneObject& object = Dormant("OpenSettings");
    auto& button = object.AddComponent<Engine::Button>();
    int editorCalls = 0;
    // A persistent listener is left out of runtimeListenerCount, which is 0 at the end although
    // this one still answers.
    button.onClick.AddPersistentListener([&editorCalls] { ++editorCalls; });
    auto& opener = AddInjected<UI::Utilities::ShowViewOnClickButton>(object);
    opener.button = &button;
    opener.viewToShow = &view;
    Wake(object);

    button.onClick.Invoke();
    Frames(5);
    EXPECT_TRUE(view.Visible());
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    // A second click on a shown view changes nothing.
    button.onClick.Invoke();
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);

    world.DestroyImmediate(opener);
    EXPECT_EQ(button.onClick.runtimeListenerCount(), 0u);
    button.onClick.Invoke();
    // Two clicks with the opener alive and one after it was destroyed make three.
    EXPECT_EQ(editorCalls, 3);
}

TEST_F(ViewHelpersTest, EffectPlaysWithItsChildrenAtEachShowOnceEnabled) {
    GameView& view = MakeView("Reward");
    Engine::SceneObject& sparks = Dormant("Sparks");
    auto& effect = sparks.AddComponent<Engine::ParticleEffect>();
    Engine::SceneObject& glow = Dormant("Glow", &sparks);
    auto& child = glow.AddComponent<Engine::ParticleEffect>();
    // Neither effect may start by itself, or a show would seem to have played it.
    effect.playOnAwake = child.playOnAwake = false;
    Engine::SceneObject& holder = Dormant("Fx");
    auto& fx = holder.AddComponent<ShowVFXOnShowView>();
    fx.vfx = &effect;
    fx.view = &view;
    // Switched off before waking, so the first show happens while the component has never been
    // enabled and goes unheard.
    holder.SetActive(false);
    Wake(sparks);
    Wake(holder);

    const auto showAndHide = [&] {
        view.Show(tokens.GetToken()).Forget();
        Frames(5);
        // Only the parent effect is assigned to the component, so the child plays only if the call
        // reaches down the tree.
        const bool played = effect.isPlaying() && child.isPlaying();
        // Stopped in each round, so a true result in the next one needs a new play.
        effect.Stop();
        view.Hide(tokens.GetToken()).Forget();
        Frames(5);
        return played;
    };
    EXPECT_FALSE(showAndHide());
    holder.SetActive(true);
    EXPECT_TRUE(showAndHide());
    holder.SetActive(false);
    EXPECT_TRUE(showAndHide());  // listens until destroyed, not only while enabled
}

TEST_F(ViewHelpersTest, SliderBarShowsProgressAndAnimatesWithCubicEasingIn) {
    Engine::SceneObject& object = Dormant("Bar");
    auto& slider = object.AddComponent<Engine::Slider>();
    auto& bar = object.AddComponent<UI::Utilities::SliderProgressBarManager>();
    bar.slider = &slider;
    Wake(object);

    // Progress is the first value over the second: 3 / 4 = 0.75.
    bar.ShowProgress(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 0.75f);
    bar.EmptyProgress();
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);

    // Runs to 1 over 2 s. Eased by the cube, 1.5 s gives 0.75 cubed, about 0.42, and 1.65 s gives
    // 0.825 cubed, about 0.56, which is why the two checks sit on either side of one half.
    bar.AnimateProgress(1.0f, 2.0f);
    Frames(30);  // 1.5 s: a linear bar would stand at 0.75
    EXPECT_LT(slider.value(), 0.5f);
    Frames(3);  // 1.65 s: past the middle (at about 1.59 s)
    EXPECT_GT(slider.value(), 0.5f);
    // 43 frames make 2.15 s, past the end, where the bar has to rest at exactly its target.
    Frames(10);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 1.0f);
}

TEST_F(ViewHelpersTest, SwapperReplacesItsImageAndListEntriesTellTheirListeners) {
    Engine::Image* image = nullptr;
    // The view is woken before its image is assigned, so the swapper needs that field only when a
    // sprite is swapped in.
    auto& swapper = MakeView<ImageSwapperView>(
        "Character", [&](Engine::SceneObject& o) { image = &o.AddComponent<Engine::Image>(); });
    swapper.image = image;
    const auto sprite = std::make_shared<Engine::Sprite>();
    static_cast<IImageSwapperView&>(swapper).SwapImageSprite(sprite);
    EXPECT_EQ(image->sprite(), sprite);

    Engine::SceneObject& object = Dormant("Entry");
    auto& rect = object.AddComponent<Engine::RectTransform>();
    auto& entry = object.AddComponent<SelectableView>();
    Wake(object);
    ISelectableView& selectable = entry;
    int selected = 0;
    int unselected = 0;
    selectable.OnSelect().Add([&selected] { ++selected; });
    selectable.OnUnselect().Add([&unselected] { ++unselected; });
    selectable.Select();
    // Selecting an entry that is already selected raises the event again, hence the count of 2.
    selectable.Select();
    selectable.UnSelect();
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(unselected, 1);
    // The entry has to hand out the rectangle of its own object.
    EXPECT_EQ(selectable.RectTransform(), &rect);
}

}  // namespace
}  // namespace Zundrel::Views
