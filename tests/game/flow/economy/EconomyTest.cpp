/*
 * Tests how currencies count, announce and save their amounts, and how the shop's buttons and
 * texts follow them. Build makes an economy whose currencies are each tied to a persistence module
 * by two save listeners, and wakes it once everything is wired. Restart throws economy and module
 * away and builds them again over the same in-memory storage, which shows what survives from one
 * run to the next. Many checks compare the amount a currency shows with the total in the module,
 * because the two may differ. The shop tests put the widgets beside a resource and drive them by
 * clicks, view events and purchases.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/economy/ButtonShowInteractableIfCanPurchaseCurrency.h"
#include "game/flow/economy/Currency.h"
#include "game/flow/economy/CurrencySaveListener.h"
#include "game/flow/economy/Economy.h"
#include "game/flow/economy/InfiniteCurrencySaveListener.h"
#include "game/flow/economy/Purchasable.h"
#include "game/flow/economy/SetPremiumSkin.h"
#include "game/flow/economy/ShowTextCurrencyNeededOnResource.h"
#include "game/flow/economy/SpendCurrencyOnResourceOnClickButton.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Data::Economy {
namespace {

using Persistence::PersistentDataModule;
using Persistence::Testing::MemoryDataManager;
using Persistence::Testing::PersistenceWorld;

// A currency kind that records what its hooks were told.
class Coins final : public Currency {
public:
    std::vector<int> added;
    std::vector<int> spent;

protected:
    // Kept apart from the events because the hooks also run where no event is raised, as for a
    // spend of an infinite currency.
    void Added(int amount) override { added.push_back(amount); }
    void Spent(int amount) override { spent.push_back(amount); }
};

// A resource with a settable price and refusal.
class Upgrade final : public Purchasable {
public:
    int CurrentPrice() const override { return price; }
    bool CanPurchase() const override { return canPurchase; }
    void SetCanPurchase(bool value) override { canPurchase = value; }
    int price = 10;
    bool canPurchase = true;
    // Counts the runs of DoPurchase, which tells a purchase that happened from one that was
    // refused.
    int bought = 0;

protected:
    void DoPurchase() override { ++bought; }
};

// The name has to be set while the asset is still mutable; callers get it as a pointer to const.
// It is the label under which the module keeps the value.
template <class A>
std::shared_ptr<const A> Parameter(std::string name) {
    auto asset = std::make_shared<A>();
    asset->parameterName = std::move(name);
    return asset;
}

// An economy object with one child per currency, each with both save listeners, over one module.
class EconomyTest : public ::testing::Test {
protected:
    struct CurrencySetup {
        const char* name;
        int max;
        int start;
    };
    // Creates everything dormant, so that names, limits, parameters and the module are in place
    // before any component wakes. The module must come first, as the listeners are injected with
    // it.
    Economy& Build(std::initializer_list<CurrencySetup> setups) {
        module = &game.AddModule("Economy", storage);
        Engine::SceneObject& root = game.world->CreateDormant("Economy", nullptr, *game.scene);
        economy = &root.AddComponent<Economy>();
        for (const CurrencySetup& setup : setups) {
            Engine::SceneObject& child = game.world->CreateDormant(setup.name, &root, *game.scene);
            auto& coins = child.AddComponent<Coins>();
            // The same name serves for the object, the currency and its stored total, so
            // Currency(name) and Stored(name) below can both look it up.
            coins.currencyName = setup.name;
            coins.maxCurrency = setup.max;
            coins.startCurrencyAmount = setup.start;
            auto& amount = child.AddComponent<CurrencySaveListener>();
            amount.currencyParameter =
                Parameter<Persistence::PersistentDataParameterIntAsset>(std::string(setup.name));
            amount.Inject(module);
            auto& infinite = child.AddComponent<InfiniteCurrencySaveListener>();
            // The infinite state takes three entries beside the total: for "Gems" they are
            // "GemsInfinite", "GemsStart" and "GemsWait".
            infinite.isInfiniteParameter = Parameter<Persistence::PersistentDataParameterBoolAsset>(
                std::string(setup.name) + "Infinite");
            infinite.infiniteTimeParameter =
                Parameter<Persistence::PersistentDataParameterLongAsset>(std::string(setup.name) + "Start");
            infinite.infiniteTimeToWaitParameter =
                Parameter<Persistence::PersistentDataParameterLongAsset>(std::string(setup.name) + "Wait");
            infinite.Inject(module);
        }
        // Waking loads the saved values into the currencies, so it has to wait until all children
        // are complete.
        game.world->Awaken(root);
        game.world->RunStarts();
        return *economy;
    }
    // The economy goes first, because its listeners still hold the module. The storage is left
    // alone, so the new module finds what the old one saved.
    Economy& Restart(std::initializer_list<CurrencySetup> setups) {
        game.world->DestroyImmediate(economy->gameObject());
        game.Remove(*module);
        return Build(setups);
    }
    // The name must be one given to Build, since the result of the lookup is dereferenced at once.
    Coins& Currency(const char* name) { return *game.world->FindObjectByName(name)->GetComponent<Coins>(); }
    // The fallback -999 is a total no test here expects, so an entry that was never stored cannot
    // pass for a real zero.
    int Stored(const char* label) { return module->GetData(label, -999, nullptr)->Content(); }

    // Declared before the game so that it outlives the modules that save into it.
    MemoryDataManager storage;
    PersistenceWorld game;
    // Not owned: the game holds the module and the world holds the economy. Both pointers are
    // replaced by each Build.
    PersistentDataModule* module = nullptr;
    Economy* economy = nullptr;
};

TEST_F(EconomyTest, TheStoredTotalRunsUnclampedWhileTheShownAmountIsClamped) {
    Build({{"Coins", 100, 90}});
    Coins& coins = Currency("Coins");
    EXPECT_EQ(coins.ProgressAmount(), 90) << "a new player's start amount";

    coins.Add(30);
    EXPECT_EQ(Stored("Coins"), 120);
    EXPECT_EQ(coins.ProgressAmount(), 100);

    // The spend is taken from the stored 120, not from the shown 100, which gives -30 rather than
    // -50. The debt is kept, and the next gain of 40 ends at 10.
    coins.Spend(150);
    EXPECT_EQ(Stored("Coins"), -30);
    EXPECT_EQ(coins.ProgressAmount(), 0);
    coins.Add(40);
    EXPECT_EQ(Stored("Coins"), 10) << "a gain is added to the negative total";
    EXPECT_EQ(coins.ProgressAmount(), 10);
    // The hook is told the full 30 although the shown amount rose by only 10, from 90 to the limit
    // of 100.
    EXPECT_EQ(coins.added, (std::vector<int>{0, 0, 30, 40}))
        << "each listener's load refreshes with an add of 0";
    EXPECT_EQ(coins.spent, (std::vector<int>{150}));

    // Passes the start amount of 90 again, so a result of 10 can only come from the storage.
    Restart({{"Coins", 100, 90}});
    EXPECT_EQ(Currency("Coins").ProgressAmount(), 10) << "the saved total, not the start amount";
}

TEST_F(EconomyTest, AfterACloudMergeTheListenersShowTheMergedValues) {
    // A maximum of 0 sets no upper limit, or the 70 expected below could not be shown.
    Build({{"Coins", 0, 5}});
    Coins& coins = Currency("Coins");
    // The lambda is called on the spot to fill the dictionary within the expression. Its keys are
    // the labels given to the listeners' parameters in Build.
    module->MergeData(Persistence::CloudData{1, [] {
                                                 Persistence::CloudDictionary d;
                                                 d.Set("Coins", int32_t{70});
                                                 d.Set("CoinsInfinite", true);
                                                 return d;
                                             }()});
    EXPECT_EQ(coins.ProgressAmount(), 5) << "a merge alone does not reach the component";

    // Asking for the interface finds both listeners on the object, the one for the amount and the
    // one for the infinite state. Each has to refresh for its own part of the merge to show.
    std::vector<Persistence::ICloudMergeListener*> listeners;
    coins.gameObject().GetComponents(listeners);
    ASSERT_EQ(listeners.size(), 2u);
    for (Persistence::ICloudMergeListener* listener : listeners) {
        listener->Refresh();
    }
    EXPECT_EQ(coins.ProgressAmount(), 70);
    EXPECT_TRUE(coins.IsInfinite());
    // The refresh must not write the old 5 back over the merged total.
    EXPECT_EQ(Stored("Coins"), 70);
}

TEST_F(EconomyTest, EveryChangeIsStoredAtOnce) {
    Build({{"Coins", -1, 0}});
    Coins& coins = Currency("Coins");
    struct Step {
        const char* what;
        void (*change)(Coins&);
    };
    // The infinite state comes last: set earlier, it would turn the spend into one that changes
    // nothing.
    const Step steps[] = {
        {"add", [](Coins& c) { c.Add(5); }},
        {"spend", [](Coins& c) { c.Spend(2); }},
        {"refresh", [](Coins& c) { c.Refresh(); }},
        {"infinite", [](Coins& c) { c.SetInfiniteState(true); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Counted anew for each step, so a save made by an earlier step cannot pass for one of
        // this step. How many saves a change causes is left open.
        const int saves = storage.saves;
        step.change(coins);
        EXPECT_GT(storage.saves, saves);
    }
}

TEST_F(EconomyTest, RefreshStoresAgainAndAnnouncesAnAddOfZeroOnlyWithAutoSave) {
    Build({{"Coins", -1, 7}});
    Coins& coins = Currency("Coins");
    // One record per event shows which of them auto save governs: OnAdd and OnSpend fall silent
    // without it, while OnSaveAdd is still raised.
    std::vector<int> onAdd, onSaveAdd, onSpend;
    int onSave = 0;
    coins.OnAdd().Add([&](int a) { onAdd.push_back(a); });
    coins.OnSaveAdd().Add([&](int a) { onSaveAdd.push_back(a); });
    coins.OnSpend().Add([&](int a) { onSpend.push_back(a); });
    coins.OnSave().Add([&] { ++onSave; });

    coins.Refresh();
    EXPECT_EQ(onAdd, (std::vector<int>{0}));
    EXPECT_EQ(onSaveAdd, (std::vector<int>{0}));
    EXPECT_EQ(onSave, 1);

    economy->SetAllAutoSave(false);
    coins.Add(3);
    coins.Spend(1);
    EXPECT_EQ(onAdd, (std::vector<int>{0})) << "no longer announced";
    EXPECT_TRUE(onSpend.empty());
    EXPECT_EQ(onSaveAdd, (std::vector<int>{0, 3}));
    // 7 + 3 - 1 = 9: switching auto save off silences the announcements but does not hold back the
    // storing.
    EXPECT_EQ(Stored("Coins"), 9) << "still stored";
}

TEST_F(EconomyTest, AnInfiniteCurrencySpendsNothingAndItsStateSurvivesARestart) {
    Build({{"Gems", -1, 50}});
    Coins& gems = Currency("Gems");
    // Start time and waiting time are stored along with the flag, which is why the restart below
    // can ask for all three.
    gems.SetInfiniteCurrency(1000, 3600);
    // Both spend events write into one list, so a single check for empty covers the two.
    std::vector<int> spends;
    gems.OnSpend().Add([&](int a) { spends.push_back(a); });
    gems.OnSaveSpend().Add([&](int a) { spends.push_back(a); });
    gems.Spend(10);
    EXPECT_EQ(gems.ProgressAmount(), 50);
    EXPECT_TRUE(spends.empty());
    EXPECT_EQ(gems.spent, (std::vector<int>{10})) << "the kind's hook still runs";

    Restart({{"Gems", -1, 50}});
    Coins& again = Currency("Gems");
    EXPECT_TRUE(again.IsInfinite());
    EXPECT_EQ(again.InfiniteTimeStart(), 1000);
    EXPECT_EQ(again.InfiniteTimeToWait(), 3600);
    // Ending the infinite state also clears its times. The second restart then shows that the
    // cleared state was saved and that the old one does not come back.
    again.SetInfiniteState(false);
    EXPECT_EQ(again.InfiniteTimeStart(), 0);

    Restart({{"Gems", -1, 50}});
    EXPECT_FALSE(Currency("Gems").IsInfinite());
    EXPECT_EQ(Currency("Gems").InfiniteTimeToWait(), 0);
}

TEST_F(EconomyTest, AmountsStopAtTheEndsOfIntInsteadOfOverflowing) {
    Build({{"Coins", -1, 0}});
    Coins& coins = Currency("Coins");
    // The maximum of -1 leaves the amount without a limit of its own, so the second add has only
    // the range of int to stop it.
    coins.Add(std::numeric_limits<int>::max());
    coins.Add(std::numeric_limits<int>::max());
    EXPECT_EQ(coins.ProgressAmount(), std::numeric_limits<int>::max());
    // Spending the lowest int amounts to adding 2147483648, one more than an int can hold. The
    // total has to stay at the top and not wrap round.
    coins.Spend(std::numeric_limits<int>::min());
    EXPECT_EQ(Stored("Coins"), std::numeric_limits<int>::max());
}

TEST_F(EconomyTest, CurrenciesAreFoundByNameAndUnknownOrDuplicateNamesAreLogged) {
    // Must exist before Build, because the duplicate name is reported while the economy wakes.
    const Engine::CaptureSink log;
    Build({{"Coins", -1, 5}, {"Coins", -1, 99}, {"Gems", -1, 1}});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a second currency is named 'Coins'"));
    // Three children give two entries, since the second "Coins" is turned away and the first keeps
    // its start amount of 5.
    ASSERT_EQ(economy->Currencies().size(), 2u);
    EXPECT_EQ(economy->Currencies().at("Coins")->StartAmount(), 5) << "the first stays";
    // Owning exactly the price is enough: 5 covers 5 but not 6.
    EXPECT_TRUE(economy->HasEnoughCurrency("Coins", 5));
    EXPECT_FALSE(economy->HasEnoughCurrency("Coins", 6));
    // An unknown currency is refused even for an amount of 0, which any known one holding nothing
    // could cover.
    EXPECT_FALSE(economy->HasEnoughCurrency("Gold", 0));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no currency named 'Gold'"));
}

// A shop entry: a resource, its buy button and its price text.
struct ShopEntry {
    // The pointers own nothing: the components belong to one object in the world and go when that
    // object is destroyed.
    Upgrade* upgrade;
    Engine::Button* button;
    SpendCurrencyOnResourceOnClickButton* spender;
    Engine::Text* price;
};

// Puts all the widgets on the resource's own object. The spender is told just its currency and the
// economy, and the price text which text component to fill. This has to be done before RunStarts,
// when the widgets begin to work.
ShopEntry MakeShopEntry(PersistenceWorld& game, IEconomy& economy, const char* currency) {
    Engine::SceneObject& object = game.world->CreateObject("Upgrade");
    ShopEntry entry{&object.AddComponent<Upgrade>(), &object.AddComponent<Engine::Button>(),
                    &object.AddComponent<SpendCurrencyOnResourceOnClickButton>(),
                    &object.AddComponent<Engine::Text>()};
    entry.spender->currencyID = currency;
    entry.spender->Inject(&economy);
    auto& text = object.AddComponent<ShowTextCurrencyNeededOnResource>();
    text.textMesh = entry.price;
    game.world->RunStarts();
    return entry;
}

TEST_F(EconomyTest, ABuyButtonSpendsOnlyForAPurchaseThatHappens) {
    struct Case {
        const char* what;
        const char* currency;
        int price;
        bool canPurchase;
        int amountAfter;
        int bought;
    };
    // Only the first case costs anything, 25 - 10 = 15. The negative price must not pay out, so
    // the amount stays at 25 and does not become 30.
    const Case cases[] = {
        {"affordable", "Coins", 10, true, 15, 1},
        {"refused by the resource: costs nothing", "Coins", 10, false, 25, 0},
        {"too dear", "Coins", 30, true, 25, 0},
        {"unknown currency", "Gold", 10, true, 25, 0},
        {"negative price", "Coins", -5, true, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build({{"Coins", -1, 25}});
        ShopEntry shop = MakeShopEntry(game, *economy, c.currency);
        // Set after the widgets have started, so the button has to ask the resource for its price
        // at the click.
        shop.upgrade->price = c.price;
        shop.upgrade->canPurchase = c.canPurchase;
        shop.button->onClick.Invoke();
        EXPECT_EQ(Currency("Coins").ProgressAmount(), c.amountAfter);
        EXPECT_EQ(Stored("Coins"), c.amountAfter);
        EXPECT_EQ(shop.upgrade->bought, c.bought);
        // The shop entry goes before the economy it was injected with, and the economy before its
        // module.
        game.world->DestroyImmediate(shop.upgrade->gameObject());
        game.world->DestroyImmediate(economy->gameObject());
        game.Remove(*module);
        // Otherwise the next case would load the saved amount, for instance 15 after the first
        // case, in place of its start amount of 25.
        storage.stored.clear();
    }
}

TEST_F(EconomyTest, ThePriceTextFollowsPurchases) {
    Build({{"Coins", -1, 100}});
    ShopEntry shop = MakeShopEntry(game, *economy, "Coins");
    EXPECT_EQ(shop.price->text, "10");
    // The new price is set without telling anyone; the purchase that follows is what brings the
    // text up to date.
    shop.upgrade->price = 12;
    shop.button->onClick.Invoke();
    EXPECT_EQ(shop.price->text, "12");
}

// A view that only raises its show event.
class FakeView final : public Engine::Component, public Views::IWindow {
public:
    Engine::Event<>& OnShow() override { return onShow; }
    Engine::Event<>& OnHide() override { return onHide; }
    void SetHighLight(bool) override {}
    // The show and hide tasks finish at once and raise no event, so a test that wants the view
    // shown invokes onShow itself.
    Engine::Task<> Show(Engine::CancellationToken) override { co_return; }
    Engine::Task<> Show(float, Engine::CancellationToken) override { co_return; }
    Engine::Task<> Show(IWindow*, Engine::CancellationToken) override { co_return; }
    Engine::Task<> Hide(Engine::CancellationToken) override { co_return; }
    Engine::Task<> Hide(float, Engine::CancellationToken) override { co_return; }
    Engine::Event<> onShow;
    Engine::Event<> onHide;
};

TEST_F(EconomyTest, ThePurchaseButtonShowsWhetherThePlayerCanAffordIt) {
    Build({{"Coins", -1, 20}});
    Engine::SceneObject& viewObject = game.world->CreateObject("ShopView");
    auto& view = viewObject.AddComponent<FakeView>();
    Engine::SceneObject& buttonObject = game.world->CreateObject("BuyButton", &viewObject);
    auto& button = buttonObject.AddComponent<Engine::Button>();
    auto& image = buttonObject.AddComponent<Engine::Image>();
    Engine::SceneObject& entry = game.world->CreateObject("Upgrade", &viewObject);
    auto& upgrade = entry.AddComponent<Upgrade>();
    auto& shower = entry.AddComponent<ButtonShowInteractableIfCanPurchaseCurrency>();
    shower.button = &button;
    shower.images = {&image};
    shower.currencyID = "Coins";
    // The link to the view matters after the start: its show event makes the component look at
    // price and funds again.
    shower.view = &viewObject;
    shower.Inject(economy);

    struct Case {
        const char* what;
        int price;
        bool shown, interactable;
        Engine::Color tint;
    };
    // All cases are measured against 20 coins: a price of 20 is just affordable and 21 is not. A
    // price of 0 hides the button and leaves it disabled, and the last case checks that a hidden
    // button comes back.
    const Case cases[] = {
        {"affordable", 20, true, true, ButtonShowInteractableIfCanPurchaseCurrency::kAffordable},
        {"too dear", 21, true, false, ButtonShowInteractableIfCanPurchaseCurrency::kUnaffordable},
        {"free: hidden", 0, false, false, ButtonShowInteractableIfCanPurchaseCurrency::kUnaffordable},
        {"back on sale", 5, true, true, ButtonShowInteractableIfCanPurchaseCurrency::kAffordable},
    };
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        upgrade.price = c.price;
        // The first case reaches the button through the component's start, the later ones through
        // the view's show event, so both ways of refreshing are covered.
        if (!started) {
            game.world->RunStarts();
            started = true;
        } else {
            view.onShow.Invoke();
        }
        EXPECT_EQ(buttonObject.activeSelf(), c.shown);
        EXPECT_EQ(button.interactable, c.interactable);
        EXPECT_EQ(image.color, c.tint);
    }
    // No view event follows, so the purchase itself has to trigger the refresh. Calling Purchase
    // directly spends nothing, which leaves 20 coins against a price of 100.
    upgrade.price = 100;
    upgrade.Purchase();
    EXPECT_FALSE(button.interactable) << "refreshed after a purchase";
}

// The preference-store service, holding one flag.
class Preferences final : public ::Zundrel::Data::ISaveLoadService,
                          public ::Zundrel::Data::ILoadService,
                          public ::Zundrel::Data::ISaveService {
public:
    ::Zundrel::Data::ILoadService& LoadService() override { return *this; }
    ::Zundrel::Data::ISaveService& SaveService() override { return *this; }
    // Key, int and bool reads all compare with the same name, so the flag reads alike whichever
    // way the code asks for it.
    bool HasKey(std::string_view key) const override { return key == set; }
    int LoadIntProperty(std::string_view key) const override { return key == set ? 1 : 0; }
    std::string LoadStringProperty(std::string_view) const override { return {}; }
    bool LoadBoolProperty(std::string_view key) const override { return key == set; }
    float LoadFloatProperty(std::string_view) const override { return 0; }
    void DeleteKey(std::string_view) override {}
    // Saves are dropped, and a test switches the flag by writing the field below.
    void SaveStringProperty(std::string_view, std::string_view) override {}
    void SaveIntProperty(std::string_view, int) override {}
    void SaveBoolProperty(std::string_view, bool) override {}
    void SaveFloatProperty(std::string_view, float) override {}
    std::string set;  // the one key that reads true
};

// Runs both states, each in a world of its own so that nothing carries over. The two checks mirror
// each other: exactly one of the skins is active at the end.
TEST(SetPremiumSkinTest, ShowsThePremiumSkinsOnlyWhenTheSavedFlagIsSet) {
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "key unset");
        Engine::World world;
        world.SetActiveScene(world.CreateScene("Test"));
        Preferences preferences;
        if (unlocked) {
            preferences.set = "TrapSkinUnlocked";
        }
        Engine::SceneObject& trap = world.CreateObject("Trap");
        Engine::SceneObject& normal = world.CreateObject("Normal", &trap);
        Engine::SceneObject& premium = world.CreateObject("Premium", &trap);
        auto& skin = trap.AddComponent<Game::Items::SetPremiumSkin>();
        skin.normalSkins = {&normal};
        skin.premiumSkins = {&premium};
        skin.skinUnlockedProperty = "TrapSkinUnlocked";
        // The service, the key and both lists must be in place before RunStarts, after which the
        // skins are expected to be switched.
        skin.Inject(&preferences);
        world.RunStarts();
        EXPECT_EQ(normal.activeSelf(), !unlocked);
        EXPECT_EQ(premium.activeSelf(), unlocked);
    }
}

}  // namespace
}  // namespace Zundrel::Data::Economy
