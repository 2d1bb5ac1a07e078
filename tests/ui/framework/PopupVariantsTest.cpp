/*
 * Tests popups that extend the basic question with content of their own: an age slider, reward
 * icons, loot, prices and missing currencies. Each show call first fills in that content and then
 * waits for a button as the basic popup does, so the tests check the content right after the call
 * and the answer right after the press. Buttons are called directly, which keeps the fades out of
 * the way, and Frames(4) lets each popup hide before it is shown again. Currency data comes from a
 * fake economy bound in the container, and one test leaves it out on purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/framework/popups/PopupAcceptCancelPauseView.h"
#include "ui/framework/variants/MarkerPopups.h"
#include "ui/framework/variants/PopUpDoubleRewardsView.h"
#include "ui/framework/variants/PopupAcceptCancelContinueEndlessView.h"
#include "ui/framework/variants/PopupAcceptCancelSpendCurrencyView.h"
#include "ui/framework/variants/PopupNoResourcesView.h"
#include "ui/framework/variants/Popup_Accept_EnterAge.h"

namespace Zundrel::Testing {
namespace {

using Views::Popup_Accept_EnterAge;

// The sprite carries nothing but a name, which is how the tests recognise the icon they expect.
Engine::AssetRef<Engine::Sprite> Sprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// Builds the age popup with a slider that moves in whole steps up to 99. A test that needs
// fractions or another limit changes the slider before asking.
class AgeGateTest : public ViewFixture {
protected:
    AgeGateTest() {
        gate = &MakeView<Popup_Accept_EnterAge>("EnterAge");
        Engine::SceneObject& object = gate->gameObject();
        gate->acceptButton = &MakeButton("Accept", object, 100, 100);
        gate->ageText = &MakeText("Age", object);
        Engine::SceneObject& sliderObject = world.CreateObject("Slider", &object);
        sliderObject.AddComponent<Engine::RectTransform>();
        slider = &sliderObject.AddComponent<Engine::Slider>();
        slider->SetMaxValue(99.0f);
        slider->SetWholeNumbers(true);
        gate->slider = slider;
        alert = &world.CreateObject("Alert", &object);
        gate->alertMessage = alert;
        Frames(1);
    }
    void Accept() { gate->acceptButton->onClick.Invoke(); }

    Popup_Accept_EnterAge* gate = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::SceneObject* alert = nullptr;
};

// The rule is strictly greater than the start age. At the start value of 1 the press only shows
// the warning and leaves the wait open; at 2 the same button ends it and 2 is the result.
TEST_F(AgeGateTest, AnAgeAtTheMinimumIsRefusedAndOneAboveItAccepted) {
    Engine::CaptureSink log;
    Engine::Task<int> age = gate->ShowAndWaitToGetAge({});
    EXPECT_TRUE(log.Contains("Show enter age!"));
    EXPECT_EQ(gate->ageText->text, "1");
    EXPECT_FALSE(alert->activeSelf());
    Frames(4);
    Accept();
    EXPECT_TRUE(alert->activeSelf()) << "the start value is refused";
    EXPECT_FALSE(age.IsCompleted());
    slider->SetValue(2.0f);
    EXPECT_FALSE(alert->activeSelf()) << "moving the slider hides the warning";
    EXPECT_EQ(gate->ageText->text, "2");
    Accept();
    ASSERT_TRUE(age.IsCompleted());
    EXPECT_EQ(age.Result(), 2);
    EXPECT_FALSE(gate->Visible());
    // The slider listener belongs to one call. If it stayed, every further show would add another.
    EXPECT_EQ(slider->onValueChanged.runtimeListenerCount(), 0u);
    Frames(4);
    EXPECT_FALSE(gate->gameObject().activeSelf());
}

TEST_F(AgeGateTest, EveryCallStartsAgainFromTheMinimum) {
    gate->startAge = 12;
    Engine::Task<int> first = gate->ShowAndWaitToGetAge({});
    slider->SetValue(30.0f);
    Accept();
    EXPECT_EQ(first.Result(), 30);
    Frames(4);
    // Switched on by hand, so the check below proves that a new call clears a warning left over
    // from before.
    alert->SetActive(true);
    Engine::Task<int> second = gate->ShowAndWaitToGetAge({});
    EXPECT_FLOAT_EQ(slider->value(), 12.0f);
    EXPECT_EQ(gate->ageText->text, "12");
    EXPECT_FALSE(alert->activeSelf());
    // One above the start age of 12 is the smallest age that passes.
    slider->SetValue(13.0f);
    Accept();
    EXPECT_EQ(second.Result(), 13);
    Frames(4);
}

// Halves go to the even neighbour: 2.5 shows "2" where rounding up would give 3, and 3.5 shows
// "4". The returned age follows the same rule, so 16.5 gives 16 and the player gets the number
// that was on the screen.
TEST_F(AgeGateTest, TheShownAgeRoundsHalvesToTheEvenNeighbour) {
    // With whole steps the slider could not hold a half.
    slider->SetWholeNumbers(false);
    Engine::Task<int> age = gate->ShowAndWaitToGetAge({});
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{17.4f, "17"}, Case{17.6f, "18"}}) {
        slider->SetValue(c.value);
        EXPECT_EQ(gate->ageText->text, c.shown) << c.value;
    }
    slider->SetValue(16.5f);
    Accept();
    EXPECT_EQ(age.Result(), 16);
    Frames(4);
}

// With the start age and the slider's maximum both at 18, no position passes the rule. The popup
// warns in the log when it is shown, but it does not relax the rule to let the player out.
TEST_F(AgeGateTest, ASliderThatCannotPassTheMinimumIsReportedAndNeverAccepted) {
    // The sink has to exist before the call, since the warning is written during the show.
    Engine::CaptureSink log;
    gate->startAge = 18;
    slider->SetMaxValue(18.0f);
    Engine::Task<int> age = gate->ShowAndWaitToGetAge({});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Popup 'EnterAge': the age slider's maximum"));
    // The maximum holds the value at 18, which is not above the start age, so the press is
    // refused.
    slider->SetValue(50.0f);
    Accept();
    EXPECT_FALSE(age.IsCompleted()) << "the rule is kept";
    EXPECT_TRUE(alert->activeSelf());
    // Mending the editor data lets the player through.
    slider->SetMaxValue(99.0f);
    // The same wait is still open, and 19 now lies within the slider's range and above 18.
    slider->SetValue(19.0f);
    Accept();
    EXPECT_EQ(age.Result(), 19);
    Frames(4);
}

// Unlike a helper that steps a frame itself, MakePopup here leaves that to the test, which first
// attaches its texts and images and then calls Frames(1).
class PopupVariantsTest : public ViewFixture {
protected:
    template <class T>
    T& MakePopup(const std::string& name) {
        T& popup = MakeView<T>(name);
        popup.acceptButton = &MakeButton("Accept", popup.gameObject(), 100, 100);
        if constexpr (requires { &T::cancelButton; }) {
            popup.cancelButton = &MakeButton("Cancel", popup.gameObject(), 300, 100);
        }
        return popup;
    }
    Engine::Image& MakeImage(const std::string& name, Engine::SceneObject& parent) {
        Engine::SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<Engine::RectTransform>();
        return object.AddComponent<Engine::Image>();
    }
};

TEST_F(PopupVariantsTest, DoubleRewardsShowsItsIconsAndRequestsTheRewardOnlyWhenAccepted) {
    auto& popup = MakePopup<Views::PopUpDoubleRewardsView>("DoubleRewards");
    for (int i = 0; i < 4; ++i) {
        popup.iconsToShow.push_back(&MakeImage("Icon" + std::to_string(i), popup.gameObject()));
    }
    // One icon is off from the start, so the test also covers an unused icon that is already
    // hidden.
    popup.iconsToShow[3]->gameObject().SetActive(false);
    Frames(1);
    const std::vector<Engine::AssetRef<Engine::Sprite>> sprites{Sprite("coin"), Sprite("gem")};
    Engine::Task<bool> cancelled = popup.ShowAndWaitForAcceptOrCancel(sprites, {});
    std::vector<bool> shown;
    for (const auto& icon : popup.iconsToShow) {
        shown.push_back(icon->gameObject().activeSelf());
    }
    // Two sprites for four icons: the first two are filled in order, the third is switched off as
    // surplus and the fourth stays off.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(popup.iconsToShow[0]->sprite()->name, "coin");
    EXPECT_EQ(popup.iconsToShow[1]->sprite()->name, "gem");
    popup.cancelButton->onClick.Invoke();
    EXPECT_FALSE(cancelled.Result());
    EXPECT_TRUE(ads.rewardRequests.empty());
    Frames(4);

    Engine::Task<bool> accepted = popup.ShowAndWaitForAcceptOrCancel(sprites, {});
    popup.acceptButton->onClick.Invoke();
    ASSERT_TRUE(accepted.IsCompleted());
    EXPECT_TRUE(accepted.Result());
    // The list was still empty after the cancelled round, so this single entry comes from the
    // accept. The answer is complete as soon as the press returns.
    EXPECT_EQ(ads.rewardRequests, std::vector<std::string>{"DoubleRewards"});
    Frames(4);
}

TEST_F(PopupVariantsTest, TheContinuePopupShowsOnlyTheStickersOfTheLoot) {
    FakeEconomy economy;
    FakeCurrency stickers("Stickers", Sprite("sticker"));
    economy.Add(stickers);
    // Bound before the popup is made, so the economy is there whenever the popup asks for it.
    container.Bind<Data::Economy::IEconomy>().FromInstance(&economy);
    auto& popup = MakePopup<Views::PopupAcceptCancelContinueEndlessView>("Continue");
    std::vector<FakeResourceItemView*> views;
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject& object = world.CreateObject("Resource" + std::to_string(i), &popup.gameObject());
        views.push_back(&object.AddComponent<FakeResourceItemView>());
        // The popup is given the scene objects and has to find the item view on each of them
        // itself.
        popup.resourceViews.push_back(&object);
    }
    Frames(1);
    const Views::Loot loot{{"Coins", 3}, {"Stickers", 40}};
    Engine::Task<bool> wait = popup.ShowAndWait(&loot, {});
    // Stickers are the second loot entry but land in the first view: entries that are skipped
    // leave no gap.
    EXPECT_TRUE(views[0]->gameObject().activeSelf());
    EXPECT_EQ(views[0]->amount, 40);
    ASSERT_NE(views[0]->icon, nullptr);
    EXPECT_EQ(views[0]->icon->name, "sticker");
    EXPECT_FALSE(views[1]->gameObject().activeSelf()) << "other entries are not shown";
    popup.acceptButton->onClick.Invoke();
    EXPECT_TRUE(wait.Result());
    Frames(4);

    const Views::Loot nothing;
    // The cast is needed because the list must have one element type, and a bare nullptr does not
    // match a pointer to Loot. A missing loot and an empty one must look the same, and the first
    // view has to be switched off again after showing 40 stickers.
    for (const Views::Loot* none : {static_cast<const Views::Loot*>(nullptr), &nothing}) {
        Engine::Task<bool> empty = popup.ShowAndWait(none, {});
        EXPECT_FALSE(views[0]->gameObject().activeSelf());
        EXPECT_FALSE(views[1]->gameObject().activeSelf());
        popup.cancelButton->onClick.Invoke();
        EXPECT_FALSE(empty.Result());
        Frames(4);
    }
}

TEST_F(PopupVariantsTest, TheCurrencyPopupsShowThePriceAndTheIconOfAKnownCurrency) {
    FakeEconomy economy;
    FakeCurrency coins("Coins", Sprite("coin"));
    economy.Add(coins);
    container.Bind<Data::Economy::IEconomy>().FromInstance(&economy);
    auto& spend = MakePopup<Views::PopupAcceptCancelSpendCurrencyView>("Spend");
    spend.spendAmount = &MakeText("Price", spend.gameObject());
    spend.currencyImg = &MakeImage("Currency", spend.gameObject());
    auto& missing = MakePopup<Views::PopupNoCoinsView>("NoCoins");
    missing.resourceIcon = &MakeImage("Resource", missing.gameObject());
    Frames(1);

    struct Case {
        int amount;
        const char* currency;
        const char* price;
        const char* icon;  // null: left as it was
    };
    // The amount is always written with a minus, even for 0. "Gems" is not in the economy: its
    // price is still shown, but no icon is set.
    for (const Case c : {Case{0, "Coins", "-0", "coin"}, Case{250, "Gems", "-250", nullptr}}) {
        // Without this reset the coin from the first case would still be there in the second, and
        // an icon left alone could not be told from one set wrongly.
        spend.currencyImg->SetSprite(nullptr);
        missing.resourceIcon->SetSprite(nullptr);
        Engine::Task<bool> price = spend.ShowAndWait(c.amount, c.currency, {});
        Engine::Task<bool> shortage = missing.ShowAndWaitForAcceptOrCancelNoResource(c.currency, {});
        EXPECT_EQ(spend.spendAmount->text, c.price);
        for (const Engine::Image* image : {spend.currencyImg.Get(), missing.resourceIcon.Get()}) {
            if (c.icon == nullptr) {
                EXPECT_EQ(image->sprite(), nullptr) << c.currency;
            } else {
                ASSERT_NE(image->sprite(), nullptr) << c.currency;
                EXPECT_EQ(image->sprite()->name, c.icon);
            }
        }
        // Both popups are open with their accept buttons at the same position, so each button is
        // called directly. The different presses show that the two answers do not mix.
        spend.acceptButton->onClick.Invoke();
        missing.cancelButton->onClick.Invoke();
        EXPECT_TRUE(price.Result()) << "the popup spends nothing; the caller acts on the answer";
        EXPECT_FALSE(shortage.Result());
        Frames(4);
    }
}

// Nothing is bound for the economy and no currency image is set. The price needs neither, and the
// question must still be shown and answered.
TEST_F(PopupVariantsTest, WithoutAnEconomyTheCurrencyPopupsStillAsk) {
    auto& spend = MakePopup<Views::PopupAcceptCancelSpendCurrencyView>("Spend");
    spend.spendAmount = &MakeText("Price", spend.gameObject());
    Frames(1);
    Engine::Task<bool> price = spend.ShowAndWait(5, "Coins", {});
    EXPECT_EQ(spend.spendAmount->text, "-5");
    spend.cancelButton->onClick.Invoke();
    EXPECT_FALSE(price.Result());
    Frames(4);
}

TEST_F(PopupVariantsTest, PopupsThatAddNothingAreFoundByTheirOwnInterfaces) {
    auto& respawn = MakePopup<Views::PopUpRespawnView>("Respawn");
    auto& noSkin = MakePopup<Vorn::UI::Views::PopupAcceptNoSkinAvailable>("NoSkin");
    auto& recess = MakePopup<Tolvar::Views::Popup_AcceptCancel_EnterRecessModeView>("Recess");
    auto& pauseQuestion = MakePopup<::PopupAcceptCancelPauseView>("PauseQuestion");
    auto& coins = MakePopup<Views::PopupNoCoinsView>("NoCoins");
    // The order counts, because a search returns the first match. Several of these popups are
    // accept-or-cancel questions, and the respawn popup is found for that interface because it
    // comes first.
    const std::vector<Engine::Ref<Views::View>> views{&respawn, &noSkin, &recess, &pauseQuestion, &coins};
    using UI::Utilities::ViewExtensions;
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Views::IPopupRespawn>(views), &respawn);
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Vorn::UI::Views::IPopupAcceptNoSkinAvailable>(views),
              &noSkin);
    EXPECT_EQ(
        ViewExtensions::GetFirstViewOfType<Tolvar::Views::IPopup_AccepCancel_EnterRecessModeView>(views),
        &recess);
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<IPopupAcceptCancelPauseView>(views), &pauseQuestion);
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Views::IPopupNoCoinsView>(views), &coins);
    // The coins popup answers to both its own interface and the general one for missing resources,
    // so code that knows only the general one finds it too.
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Views::IPopupNoResourcesView>(views), &coins);
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Views::IPopupAcceptCancelView>(views), &respawn);
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Views::IPopupAcceptView>(views), &noSkin);

    Frames(1);
    // Asks through the interface alone, as a caller would that has the list of views and not the
    // concrete class.
    Engine::Task<bool> question =
        ViewExtensions::GetFirstViewOfType<IPopupAcceptCancelPauseView>(views)->ShowAndWaitForAcceptOrCancel(
            {});
    pauseQuestion.acceptButton->onClick.Invoke();
    EXPECT_TRUE(question.Result());
    Frames(4);
}

}  // namespace
}  // namespace Zundrel::Testing
