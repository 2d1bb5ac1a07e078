/*
 * Checks the small status views of the HUD: radar, stun and vision overlays, currency counter,
 * resource bar and item, and the location banner with its portrait. The shared fixture only binds
 * the fake restarter; each test builds the objects its view needs, lets the views start, and then
 * drives them by direct calls, by currency changes or by events it raises itself. Where a view
 * subscribes to something that outlives a showing, the test also counts the listeners left at the
 * end, since a forgotten one would react again later.
 */
#include "ui/hud/status/StatusViews.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/flow/economy/Currency.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/ui/framework/ViewFixture.h"
#include "ui/hud/status/CurrencyView.h"
#include "ui/hud/status/ResourceItemViews.h"
#include "ui/hud/status/ScenarioLocationView.h"

namespace Zundrel::Views {
namespace {

using Engine::Text;

class StatusViewsTest : public Zundrel::Testing::ViewFixture {
protected:
    StatusViewsTest() { container.Bind<Game::IGameRestarter>().FromInstance(&restarter); }

    Game::Testing::FakeGameRestarter restarter;
};

TEST_F(StatusViewsTest, TheRadarShowsOneDecimalOfMetresTheLocalisedNameAndTheArrow) {
    auto& radar = MakeView<RadarView>("Radar");
    radar.textDistance = &MakeText("Distance", radar.gameObject());
    radar.textElementName = &MakeText("Name", radar.gameObject());
    Engine::SceneObject& arrowObject = world.CreateObject("Arrow", &radar.gameObject());
    arrowObject.AddComponent<Engine::RectTransform>();
    radar.arrowImage = &arrowObject.AddComponent<Engine::Image>();
    radar.upArrow = std::make_shared<Engine::Sprite>();
    radar.downArrow = std::make_shared<Engine::Sprite>();
    // Leftover text set before the first frame, which the radar has to clear as it starts,
    // together with the arrow.
    radar.textDistance->text = "old";
    Frames(1);
    EXPECT_EQ(radar.textDistance->text, "");
    EXPECT_FALSE(radar.arrowImage->enabled());

    // One decimal, rounded: 12.34 gives 12.3, 105.96 carries over to 106.0, and whole numbers keep
    // their .0.
    for (const auto& [meters, shown] : std::vector<std::pair<float, std::string>>{
             {7.0f, "7.0m"}, {12.34f, "12.3m"}, {0.0f, "0.0m"}, {105.96f, "106.0m"}}) {
        radar.SetDistance(meters);
        EXPECT_EQ(radar.textDistance->text, shown);
    }
    // SetElementName takes a localisation key, so the entry has to be in the table before the
    // call.
    localization.table["radar_key"] = "The key";
    radar.SetElementName("radar_key");
    EXPECT_EQ(radar.textElementName->text, "The key");
    radar.SetUpIcon();
    EXPECT_TRUE(radar.arrowImage->enabled());
    EXPECT_EQ(radar.arrowImage->sprite(), radar.upArrow);
    radar.SetDownIcon();
    EXPECT_EQ(radar.arrowImage->sprite(), radar.downArrow);
    radar.HideHighIcon();
    EXPECT_FALSE(radar.arrowImage->enabled());
    radar.HideDistance();
    EXPECT_EQ(radar.textDistance->text, "");
}

// The stun overlay over ten pieces and the break-free view, shown during a pause.
TEST_F(StatusViewsTest, TheStunOverlayShowsOnceUntilThePlayerBreaksFreeEvenInAPause) {
    auto& breakFree = MakeView<View>("BreakFree");
    auto& stun = MakeView<StunPlayer2DEffectView>("Stun");
    // The hiding of this view is what ends a stun; a level start is the other way out.
    stun.gameInputCatchedView = &breakFree;
    for (int i = 0; i < 10; ++i) {
        Engine::SceneObject& piece = world.CreateObject("Piece" + std::to_string(i), &stun.gameObject());
        piece.AddComponent<Engine::RectTransform>();
        stun.images.push_back(&piece.AddComponent<Engine::Image>());
    }
    Frames(1);
    breakFree.Show({}).Forget();
    Frames(5);
    Pause();

    int shownPieces = 0;
    std::set<std::string> subsets;
    for (int stunned = 0; stunned < 40; ++stunned) {
        Engine::Task<> shown = stun.Show({});
        EXPECT_TRUE(stun.Showing());
        // The refused call returns a finished task and must leave the running one alone, whose
        // task is still open further down.
        EXPECT_TRUE(stun.Show({}).IsCompleted()) << "one overlay at a time";
        Frames(5);
        EXPECT_TRUE(stun.Visible()) << "the fade runs in the pause";
        EXPECT_FALSE(shown.IsCompleted());
        // One character per piece, such as 1101110111, so equal choices give equal strings and the
        // set counts the different ones.
        std::string subset;
        for (const auto& piece : stun.images) {
            subset += piece->gameObject().activeSelf() ? '1' : '0';
            shownPieces += piece->gameObject().activeSelf() ? 1 : 0;
        }
        subsets.insert(subset);
        // Broken free on even stuns, the next level's start on odd ones.
        if (stunned % 2 == 0) {
            breakFree.Hide({}).Forget();
            Frames(5);
            // Shown again at once, so that a later stun has a view up whose hiding can end it.
            breakFree.Show({}).Forget();
        } else {
            restarter.StartLevel();
        }
        Frames(5);
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(stun.Visible());
        EXPECT_FALSE(stun.Showing());
    }
    // 40 stuns of 10 pieces give 400 samples. The expected share of 0.7 is 280 active pieces, and
    // the tolerance accepts 248 to 312, as the choice is random.
    EXPECT_NEAR(shownPieces / 400.0, 0.7, 0.08);
    EXPECT_GT(subsets.size(), 30u) << "each stun looks different";
    // A stun listens for both endings but only one of them comes. Both handlers have to go, or
    // they would pile up over the 40 stuns.
    EXPECT_EQ(breakFree.OnHide().Count(), 0u);
    EXPECT_EQ(restarter.onStartLevel.Count(), 0u);
}

TEST_F(StatusViewsTest, TheVisionOverlayTakesTheSpriteWhenGiven) {
    auto& vision = MakeView<ThroughtImagePlayerVisionView>("Vision");
    vision.image = &vision.gameObject().AddComponent<Engine::Image>();
    Frames(1);
    const auto sprite = std::make_shared<Engine::Sprite>();
    vision.Show(sprite, {}).Forget();
    Frames(5);
    EXPECT_EQ(vision.image->sprite(), sprite);
    EXPECT_TRUE(vision.Visible());
    vision.Show(nullptr, {}).Forget();
    EXPECT_EQ(vision.image->sprite(), sprite) << "no sprite keeps the one shown";
}

// Leaves both change hooks empty, so the counter test sees only what the base class does with the
// amount.
class TestCurrency final : public Data::Economy::Currency {
protected:
    void Added(int) override {}
    void Spent(int) override {}
};

// An economy reduced to its map, which the test fills by hand. The counter finds its currency
// there under currencyName; the other calls do nothing or answer false.
class OneCurrency final : public Data::Economy::IEconomy {
public:
    bool HasEnoughCurrency(std::string_view, int) const override { return false; }
    void Initialize() override {}
    void RefreshAllCurrencies() override {}
    void SetAllAutoSave(bool) override {}
    void AnimateAll() override {}
    const Data::Economy::CurrencyMap& Currencies() const override { return currencies; }
    Data::Economy::CurrencyMap currencies;
};

TEST_F(StatusViewsTest, TheCurrencyCounterFollowsItsScreenItsMaximumAndTheInfiniteState) {
    TestCurrency& coins = world.CreateObject("Coins").AddComponent<TestCurrency>();
    coins.currencyName = "Coins";
    coins.maxCurrency = 5;
    coins.SetProgressAmount(3);
    OneCurrency economy;
    economy.currencies["Coins"] = &coins;
    container.Bind<Data::Economy::IEconomy>().FromInstance(&economy);
    auto& shop = MakeView<View>("Shop");
    Engine::SceneObject& counterObject =
        world.CreateDormant("Counter", &shop.gameObject(), world.activeScene());
    counterObject.AddComponent<Engine::RectTransform>();
    counterObject.AddComponent<Engine::CanvasGroup>();
    auto& counter = counterObject.AddComponent<CurrencyView>();
    counter.currencyName = "Coins";
    counter.updateOnShowView = &shop;
    counter.currencyAmountText = &MakeText("Amount", counterObject);
    container.Inject(counter);
    world.Awaken(counterObject);
    Frames(1);
    // A reference, so every later check reads the label as it is at that moment.
    const std::string& shown = counter.currencyAmountText->text;

    // The amount goes from 3 to 4 while the counter is not listening. The label catches up when
    // the shop is shown, hence 4/5 below.
    coins.Add(1);
    EXPECT_EQ(shown, "") << "detached while its screen is hidden";
    shop.Show({}).Forget();
    Frames(5);
    EXPECT_EQ(shown, "4/5");
    EXPECT_TRUE(counter.Visible());
    coins.Spend(3);
    EXPECT_EQ(shown, "1/5");

    coins.SetInfiniteState(true);
    EXPECT_EQ(shown, "\u221E");
    coins.Add(2);
    EXPECT_EQ(shown, "\u221E") << "adds are ignored while infinite";
    coins.SetInfiniteState(false);
    coins.Spend(1);
    // 1 + 2 - 1 = 2: the add made in the infinite state did reach the amount, and only the label
    // passed over it.
    EXPECT_EQ(shown, "2/5");

    // Without a maximum the label shows the bare amount, with no part after a slash.
    coins.maxCurrency = 0;
    coins.SetProgressAmount(5);
    coins.Animate();
    Frames(10);  // half of the second
    EXPECT_GT(counter.LastValueStored(), 2);
    // Animate counts from the 2 last shown to the new 5 over a second, so halfway the stored value
    // lies strictly between them and the label shows that same number.
    EXPECT_LT(counter.LastValueStored(), 5);
    EXPECT_EQ(shown, std::to_string(counter.LastValueStored()));
    Frames(12);
    EXPECT_EQ(shown, "5");

    shop.Hide({}).Forget();
    Frames(5);
    EXPECT_FALSE(counter.Visible());
    coins.Add(1);
    EXPECT_EQ(shown, "5") << "detached again";
}

TEST_F(StatusViewsTest, AResourceBarFilledToTheTopStartsEmptyAgain) {
    Engine::SceneObject& object = world.CreateObject("Bar", root);
    object.AddComponent<Engine::RectTransform>();
    auto& bar = object.AddComponent<ResourceItemSliderView>();
    bar.slider = &object.AddComponent<Engine::Slider>();
    // No text object is set on the bar, so the text is passed over and the value still taken.
    bar.SetData("no text field", 0.2f);
    EXPECT_FLOAT_EQ(bar.slider->value(), 0.2f);
    bar.Animate(0.5f, 0.6f);
    Frames(12);
    EXPECT_FLOAT_EQ(bar.slider->value(), 0.6f);
    // A target of 1 is a full bar, which drops back to 0 on arrival. 5 frames are half of the 0.5
    // s, so it is still climbing from 0.6; 12 frames are past the end.
    bar.Animate(0.5f, 1.0f);
    Frames(5);
    EXPECT_GT(bar.slider->value(), 0.6f);
    Frames(7);
    EXPECT_FLOAT_EQ(bar.slider->value(), 0.0f);

    auto& item = world.CreateObject("Item", root).AddComponent<ResourceItemView>();
    item.amountText = &MakeText("Amount", item.gameObject());
    // Disabled first, so that the active check shows SetView switching the item on again.
    item.DisableView();
    item.SetView("x3", nullptr);
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_EQ(item.amountText->text, "x3");
    EXPECT_EQ(item.Amount(), 0) << "a text leaves the amount";
    item.SetView(12, std::make_shared<Engine::Sprite>());  // no icon image: skipped
    EXPECT_EQ(item.amountText->text, "12");
    EXPECT_EQ(item.Amount(), 12);
}

// Reports no zones of its own. The test raises enter directly and reads its listener count to see
// whether the banner is attached.
class FakeDetector final : public Game::IA::IZoneDetector {
public:
    Game::Scene::ZoneTrigger* PreviousZone() const override { return nullptr; }
    Game::Scene::ZoneTrigger* CurrentZone() override { return nullptr; }
    Game::Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Game::Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return enter;
    }
    Engine::Event<Game::Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio;
    }
    void ForceZone(Game::Scene::ZoneTrigger*) override {}
    Game::IA::IAIZoneLimits* ZoneLimits() const override { return nullptr; }

    Engine::Event<Game::Scene::ILocationTrigger*, Engine::CancellationToken> enter;
    Engine::Event<Game::Audio::IAudioZone*, Engine::CancellationToken> audio;
};

// Uses one name for both the trigger and the location, so two areas differ in both at once. The
// image ends up pointing at the sprite member itself, so an area has to outlive its use by the
// banner.
class FakeArea final : public Game::Scene::ILocationTrigger {
public:
    explicit FakeArea(std::string name) : name_(std::move(name)) {}
    Game::Scene::Location ZoneLocation() const override { return Game::Scene::Location::Initial; }
    Game::Scene::ZoneWaypointData* GetRandomWaypoint() override { return nullptr; }
    const std::vector<Game::Scene::ZoneWaypointData*>& Waypoints() const override { return waypoints_; }
    const std::string& TriggerName() const override { return name_; }
    std::string LocationName() const override { return name_; }
    const Engine::Sprite* LocationSprite() const override { return &sprite; }
    bool AvailableAsStartPoint() const override { return false; }
    Game::Audio::IAudioZone* AudioZone() const override { return nullptr; }
    Game::Environment::ITeleportZone* TeleportZone() const override { return nullptr; }

    Engine::Sprite sprite;

private:
    std::string name_;
    std::vector<Game::Scene::ZoneWaypointData*> waypoints_;
};

TEST_F(StatusViewsTest, TheLocationBannerUnfoldsForANewAreaOnlyAndItsTimeStopsInAPause) {
    Game::Player::Testing::FakePlayer player;
    FakeDetector detector;
    player.zoneDetector = &detector;
    container.Bind<Game::Player::IPlayer>().FromInstance(&player);
    // The portrait starts first, so it hears the banner's first showing.
    auto& portrait = MakeView<CurrentCharacterView>("Portrait");
    auto& banner = MakeView<ScenarioLocationView>("Banner");
    portrait.scenarioLocationView = &banner;
    Engine::SceneObject& group = world.CreateObject("Text", &banner.gameObject());
    group.AddComponent<Engine::RectTransform>();
    banner.textGroup = &group.AddComponent<Engine::CanvasGroup>();
    banner.textMeshLocation = &MakeText("Name", group);
    Engine::SceneObject& picture = world.CreateObject("Picture", &banner.gameObject());
    picture.AddComponent<Engine::RectTransform>();
    banner.imageLocation = &picture.AddComponent<Engine::Image>();
    Frames(10);
    const Engine::Transform& text = group.transform();
    EXPECT_TRUE(banner.Visible()) << "shown folded from the start";
    // Folded means a horizontal scale of 0 on the text group; the view itself stays visible, so
    // visibility says nothing about whether a name is being shown.
    EXPECT_FLOAT_EQ(text.localScale().x, 0.0f);
    EXPECT_TRUE(portrait.Visible()) << "the portrait follows the banner";
    restarter.StartGame();  // the first game's start: still one handler
    EXPECT_EQ(detector.enter.Count(), 1u);

    FakeArea hall("Hall");
    detector.enter.Invoke(&hall, {});
    Frames(5);
    EXPECT_EQ(banner.textMeshLocation->text, "Hall");
    EXPECT_EQ(banner.imageLocation->sprite().get(), &hall.sprite);
    EXPECT_FLOAT_EQ(text.localScale().x, 1.0f);
    // 5 + 66 = 71 frames, 3.55 s, and still unfolded. 10 more make 4.05 s, by which time it has
    // folded.
    Frames(66);  // 3.3 s more
    EXPECT_FLOAT_EQ(text.localScale().x, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(text.localScale().x, 0.0f);

    detector.enter.Invoke(&hall, {});
    Frames(5);
    EXPECT_FLOAT_EQ(text.localScale().x, 0.0f) << "the same area again: no banner";

    FakeArea kitchen("Kitchen");
    Pause();
    detector.enter.Invoke(&kitchen, {});
    // 5 s, longer than the whole showing above. On real time the banner would have folded by now,
    // so the unfolding runs on real time and the hold on game time.
    Frames(100);
    EXPECT_FLOAT_EQ(text.localScale().x, 1.0f) << "unfolded in the pause, and held there";
    Resume();
    Frames(80);
    EXPECT_FLOAT_EQ(text.localScale().x, 0.0f);

    player.alive = false;
    // An area not seen before, so the dead player is the only reason for the banner to stay
    // folded.
    FakeArea study("Study");
    detector.enter.Invoke(&study, {});
    Frames(5);
    EXPECT_FLOAT_EQ(text.localScale().x, 0.0f) << "no banner for a dead player";

    restarter.EndGame();
    EXPECT_EQ(detector.enter.Count(), 0u);
    // The player and the detector are locals of this test, while the world belongs to the fixture
    // and is torn down after them. Left to that, the banner would go when the objects it points to
    // no longer exist.
    world.DestroyImmediate(banner.gameObject());  // before the player goes
}

}  // namespace
}  // namespace Zundrel::Views
