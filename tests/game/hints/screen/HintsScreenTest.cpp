/*
 * Tests the hints screen with its puzzle and item pages, the service that opens it, the record
 * that stores unlocks and the notification that preselects an entry. The fixture builds a
 * catalogue of one item and one puzzle and wires a complete screen over fakes for pause, settings,
 * canvas, tabs and popup. Tests open the screen through the service, click the panels and then
 * look at the record, the popups and the events the screen raises. A plain test at the end covers
 * the service when no screen exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/hints/catalogue/HintsDataAsset.h"
#include "game/hints/mediator/HintsMediator.h"
#include "game/hints/pages/HintPages.h"
#include "game/hints/records/HintDataSaveLoadService.h"
#include "game/hints/records/SaveHintModules.h"
#include "game/hints/screen/HintsScreen.h"
#include "tests/game/hints/HintsTestWorld.h"
#include "tests/game/input/FakeGameInputControllerManager.h"

namespace Vorn::Game::Hints::Testing {
namespace {

namespace Items = Zundrel::Scriptables::Items;
namespace Puzles = Zundrel::Scriptables::Puzles;

// Makes an entry object of the kind its template stands for.
class FakeFactory final : public Zundrel::Utils::IZundrelFactory {
public:
    explicit FakeFactory(HintsTestWorld& w, Engine::World& world, Engine::Scene& scene)
        : world_(world), scene_(scene) {
        (void)w;
    }
    // The text only has to give a valid template. What tells the two kinds apart is the address of
    // the object, which InstantiateTemplate compares.
    std::shared_ptr<const Engine::Template> itemTemplate =
        Engine::Template::FromText(R"({"objects": [{"id": 1, "name": "ItemEntry"}]})", "ItemEntry");
    std::shared_ptr<const Engine::Template> puzleTemplate =
        Engine::Template::FromText(R"({"objects": [{"id": 1, "name": "PuzleEntry"}]})", "PuzleEntry");

    // Builds the entry by hand and uses the template only as a key: the item template gives an
    // item entry and any other gives a puzzle entry. An equal copy of the item template would thus
    // become a puzzle, so the loader has to be given these very pointers. The object belongs to
    // the world, and the caller receives a reference.
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        auto& object = world_.CreateObject("Entry", nullptr, &scene_);
        auto& selected = world_.CreateObject("Selected", &object, &scene_);
        auto& completed = world_.CreateObject("Completed", &object, &scene_);
        // A new entry begins without its completed mark, so the icon appears only if the code
        // under test switches it on.
        completed.SetActive(false);
        HintSelectableView* entry = nullptr;
        if (&source == itemTemplate.get()) {
            entry = &object.AddComponent<HintItemView>();
        } else {
            entry = &object.AddComponent<HintPuzleView>();
        }
        entry->selectedGraphics = &selected;
        entry->completedIcon = &completed;
        return object;
    }

private:
    Engine::World& world_;
    Engine::Scene& scene_;
};

// Hands the screen its record and catalogue through two plain pointers. The real HintsMediator is
// built as well, over the same two objects, so both see the same unlocks.
class Mediator final : public IHintsMediator {
public:
    IHintDataSaveLoad* record = nullptr;
    IHintsData* catalogue = nullptr;
    IHintDataSaveLoad* SaveLoad() const override { return record; }
    IHintsData* Source() const override { return catalogue; }
};

// A catalogue of the Key (used by the Drawer puzzle) and the Drawer, the record on the fake store, the
// mediator, the service and the screen with both pages, each with a description, a cheat and a radar.
class HintsScreenTest : public ::testing::Test, protected HintsTestWorld {
protected:
    HintsScreenTest() {
        key->itemName = "Key";
        key->hasCheats = true;
        drawer->puzleName = "Drawer";
        drawer->hasCheats = true;
        // Links the two entries: the Drawer puzzle lists the Key among its items.
        drawer->items.push_back(key);
        catalogue->items.resize(1);
        catalogue->items[0].itemData = key;
        catalogue->puzles.resize(1);
        catalogue->puzles[0].puzleData = drawer;
        // Opening pauses only during a game, so the fixture begins as if one were running. The
        // cheat test switches this off to check the other case.
        settings.SetIsPlaying(true);
        popup = &AddView<FakePopup>("Popup");

        auto& records = Object("Records");
        record = &records.AddComponent<HintDataSaveLoadService>();
        // The record receives its store and restarter by hand, before the screen or the mediator
        // refers to it.
        record->Inject(&store, &restarter);
        mediatorView.record = record;
        mediatorView.catalogue = catalogue.get();

        auto& screenObject = Object("Hints");
        // The screen stays inactive while its loader, tabs and pages are attached, and is
        // activated only when nothing is left to wire.
        screenObject.SetActive(false);
        screen = &screenObject.AddComponent<HintsUIView>();
        screen->showTimeSeconds = screen->hideTimeSeconds = 0.0f;
        // The service is given only the canvas root, so the screen has to be listed among its
        // views to be opened.
        canvas.views.push_back(screen);
        screen->mediator = &mediatorView;
        screen->_pauseController = &pause;
        screen->settings = &settings;
        screen->ctProvider = &tokens;
        auto& tabsRef = Object("Tabs", &screenObject).AddComponent<FakeTabs>();
        tabs = &tabsRef;
        screen->optionsWidget = &tabsRef;
        auto& loader = Object("Loader", &screenObject).AddComponent<HintsUILoader>();
        loader.factory = &factory;
        // Must be the factory's own template objects, since the factory recognises them by
        // address.
        loader.itemsConfig.entryTemplate = factory.itemTemplate;
        loader.puzlesConfig.entryTemplate = factory.puzleTemplate;
        screen->hintsLoader = &loader;
        screen->puzleModule =
            &Page<HintPuzleModule, SaveHintPuzleModuleDescription>("PuzlePage", screenObject);
        screen->itemModule = &Page<HintItemModule, SaveHintItemModuleDescription>("ItemPage", screenObject);
        screen->itemModule->mediator = &mediatorView;
        screenObject.SetActive(true);

        auto& services = Object("Services");
        mediator = &services.AddComponent<HintsMediator>();
        mediator->saveLoadService = record;
        mediator->source = catalogue;
        mediator->canvasRoot = &canvas;
        service = &services.AddComponent<HintsService>();
        service->canvasRoot = &canvas;
        Frames(4);  // the mediator's start and, 100 ms later, the screen's set-up
    }

    // Does the wiring that description, cheat and radar panels have in common. Any panel type with
    // a checkableEventsProvider and an unlockButton fits, and the button is created beneath the
    // panel's own object.
    template <class Panel>
    Panel& AddPanel(const std::string& name, Engine::SceneObject& parent) {
        auto& object = Object(name, &parent);
        auto& panel = object.AddComponent<Panel>();
        panel.checkableEventsProvider = &checkables;
        panel.unlockButton = &Object(name + "Unlock", &object).AddComponent<Engine::Button>();
        return panel;
    }
    // Builds a page with its three panels. DescriptionSave is the component that records a
    // description unlock. It differs between puzzle and item pages and sits on the description
    // panel's object, with the mediator as its way to the record.
    template <class PageType, class DescriptionSave>
    PageType& Page(const std::string& name, Engine::SceneObject& screenObject) {
        auto& object = Object(name, &screenObject);
        object.SetActive(false);
        auto& page = object.AddComponent<PageType>();
        page.showTimeSeconds = page.hideTimeSeconds = 0.0f;
        page.settings = &settings;
        page.locService = &localization;
        auto& description = AddPanel<HintTextView>(name + "Description", object);
        description.gameObject().AddComponent<DescriptionSave>().hintsMediator = &mediatorView;
        page.descriptionView = &description;
        auto& cheat = AddPanel<HintCheatView>(name + "Cheat", object);
        cheat.cheatButton = &Object(name + "CheatButton", &cheat.gameObject()).AddComponent<Engine::Button>();
        cheat.canvasRoot = &canvas;
        // Cheat and radar get different terms, so the text of a popup tells which panel refused.
        cheat.textElementTempBlocked = "CHEAT_BLOCKED";
        page.cheatView = &cheat;
        auto& radar = AddPanel<HintRadarView>(name + "Radar", object);
        radar.radarCheckbox = &Object(name + "Checkbox", &radar.gameObject())
                                   .AddComponent<Zundrel::UI::Widgets::CustomCheckboxWidget>();
        radar.canvasRoot = &canvas;
        radar.textElementTempBlocked = "RADAR_BLOCKED";
        page.radarView = &radar;
        object.SetActive(true);
        return page;
    }
    void Click(const Engine::Ref<Engine::Button>& button) {
        button->onClick.Invoke();
        Frames(1);
    }
    // Starts the opening and gives it two frames. The returned task is still pending while the
    // screen is open and ends when closing begins, so tests either keep it to check that or call
    // Forget.
    Engine::Task<> Open() {
        Engine::Task<> open = service->OpenHintsView({});
        Frames(2);
        return open;
    }
    HintPuzleModule& PuzlePage() { return *screen->puzleModule; }
    HintItemModule& ItemPage() { return *screen->itemModule; }

    // Shared with the catalogue, so a test can change an entry after set-up or compare pointers to
    // see which asset was selected.
    std::shared_ptr<Items::ItemDataAsset> key = std::make_shared<Items::ItemDataAsset>();
    std::shared_ptr<Puzles::PuzleDataAsset> drawer = std::make_shared<Puzles::PuzleDataAsset>();
    std::shared_ptr<HintsDataAsset> catalogue = std::make_shared<HintsDataAsset>();
    // The world and scene come from the base class, which is constructed before this member, so
    // the references are valid here.
    FakeFactory factory{*this, world, scene};
    Mediator mediatorView;
    FakePopup* popup = nullptr;
    FakeTabs* tabs = nullptr;
    HintDataSaveLoadService* record = nullptr;
    HintsUIView* screen = nullptr;
    HintsMediator* mediator = nullptr;
    HintsService* service = nullptr;
    // Collects trace names for "hints", which lets a test count how often the record was stored.
    TraceNames trace{"hints"};
    Zundrel::Game::Input::Testing::FakeGameInputControllerManager input;
    Zundrel::CheckableEvents::CheckableTypedEventsProvider<const Items::IAssetData*> assets;
};

TEST_F(HintsScreenTest, OpeningPausesShowsTheFirstPuzzleAndEachUnlockIsStoredOnceButClosingStoresNothing) {
    Engine::Task<> open = Open();
    EXPECT_EQ(pause.pauseCalls, (std::vector<bool>{false}));
    ASSERT_NE(screen->SelectedItem(), nullptr);
    // The cast turns the page into the interface pointer that SelectedModule returns, so both
    // sides have the same type. The puzzle page comes first although the catalogue also holds an
    // item.
    EXPECT_EQ(screen->SelectedModule(), static_cast<IHintModule*>(&PuzlePage()));
    EXPECT_EQ(PuzlePage().CurrentHintElementName(), "Drawer");

    // Shown and hidden twice more before the unlock: still one store per unlock.
    screen->Close();
    Frames(1);
    EXPECT_TRUE(open.IsCompleted()) << "the open task ends when the screen starts closing";
    EXPECT_EQ(pause.unpauseCalls, (std::vector<bool>{true}));
    // Showing the screen again must not add a second handler to the unlock button. If it did, the
    // click below would store the record more than once.
    Open().Forget();
    screen->Close();
    Frames(1);
    open = Open();
    // The count is taken before the click and compared as a difference, so stores made earlier do
    // not matter.
    const auto storesBefore = std::count(trace.names.begin(), trace.names.end(), "HintsRecordStored");
    Click(PuzlePage().descriptionView->unlockButton);
    EXPECT_EQ(std::count(trace.names.begin(), trace.names.end(), "HintsRecordStored"), storesBefore + 1);
    EXPECT_NE(store.values.at("HintsData").find("\"dscUnlocked\":true"), std::string::npos);
    EXPECT_FALSE(PuzlePage().descriptionView->unlockButton->gameObject().activeSelf());
    screen->Close();
    Frames(1);
    // Closing with an unlock already stored adds no further store, which shows that the record is
    // written by the unlock itself.
    EXPECT_EQ(std::count(trace.names.begin(), trace.names.end(), "HintsRecordStored"), storesBefore + 1);
}

// The order matters: closing is announced first, and the cheat is raised only once the screen is
// no longer visible, with the game unpaused by then.
TEST_F(HintsScreenTest, ACheatClosesTheScreenFirstAndABlockedOneExplainsItself) {
    Lines order;
    screen->OnCloseHintsViewActionBegin().Add([&] { order.push_back("closing"); });
    screen->OnCheat().Add([&](const std::string& name) {
        order.push_back("cheat " + name + (screen->Visible() ? " open" : " closed"));
    });
    Open().Forget();
    Click(PuzlePage().cheatView->cheatButton);
    EXPECT_EQ(order, (Lines{"closing", "cheat Drawer closed"}));
    EXPECT_EQ(pause.unpauseCalls, (std::vector<bool>{true}));

    // This list names events that must not have happened yet. Achieving DrawerOpened therefore
    // blocks the cheat for the Drawer.
    catalogue->puzles[0].eventsNotAchievedToUnlockCheat = {"DrawerOpened"};
    checkables.GetCheckableEvent("DrawerOpened")->Achieve();
    settings.SetIsPlaying(false);
    Open().Forget();
    Click(PuzlePage().cheatView->unlockButton);
    Click(PuzlePage().cheatView->cheatButton);
    // The unlock button and the cheat button each explain the block. The order list keeps its two
    // entries, so neither click closed the screen or raised a cheat.
    EXPECT_EQ(popup->shown, (Lines{"CHEAT_BLOCKED", "CHEAT_BLOCKED"}));
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(pause.pauseCalls.size(), 1u) << "no pause outside a game";
}

// Two conditions guard the radar, the unlock and the character being played. The first click comes
// before either is met, and the popup names the character.
TEST_F(HintsScreenTest, TheRadarNeedsItsUnlockAndCharacterAndSwitchesOnWhileTheScreenStaysOpen) {
    auto character = std::make_shared<PlayableCharacterAsset>();
    character->playingWithcharacterEvent = "PlayingAsJane";
    catalogue->puzles[0].playableCharacter = character;
    Lines radar;
    screen->OnRadar().Add(
        [&](const std::string& name, bool on) { radar.push_back(name + (on ? "+" : "-")); });
    Open().Forget();
    HintRadarView& panel = *PuzlePage().radarView;
    panel.radarCheckbox->CheckboxClicked();
    EXPECT_EQ(popup->shown, (Lines{"ingame_msg_character_block"}));
    checkables.GetCheckableEvent("PlayingAsJane")->Achieve();
    Click(panel.unlockButton);  // unlocked: switched off at once, on 300 ms of real time later
    // Just after the unlock only the off request has arrived. The on request follows after the
    // delay, so a check made too early would see the radar as off.
    EXPECT_EQ(radar, (Lines{"Drawer-"}));
    Frames(8);
    EXPECT_EQ(radar, (Lines{"Drawer-", "Drawer+"}));
    // The setting follows the last request: true after "Drawer+" and false after the final
    // "Drawer-".
    EXPECT_TRUE(settings.radarEnable);
    EXPECT_TRUE(screen->Visible());
    panel.radarCheckbox->CheckboxClicked();  // an active radar always switches off
    EXPECT_EQ(radar.back(), "Drawer-");
    EXPECT_FALSE(settings.radarEnable);
}

// Derives from InputAction so that it fits into the fake input's list of actions, and from the
// interface that stands for opening the hints. The event is public so that a test can raise it as
// if the key had been pressed.
class FakeOpenHints final : public Zundrel::Game::Input::InputAction,
                            public Zundrel::Game::Input::IOpenHintsInputAction {
public:
    void ChangeControls(Zundrel::Game::Input::IGameInputController*) override {}
    Engine::Event<>& OnActionBegin() override { return onBegin; }
    Engine::Event<> onBegin;
};

// Both an item and a puzzle are at hand. Opening must choose the puzzle, switch to its tab and
// clear the icon.
TEST_F(HintsScreenTest, TheNotificationPreselectsThePuzzleBeforeTheItemWhenTheScreenOpens) {
    auto& open = Object("OpenHints").AddComponent<FakeOpenHints>();
    input.actions.push_back(&open);
    auto& object = Object("Notification");
    // The notification is activated only after its event names and services are set, and the
    // assets are achieved after that.
    object.SetActive(false);
    auto& notification = object.AddComponent<UI_Notification_Hints>();
    notification.hintItemActiveName = "ItemAtHand";
    notification.hintPuzleActiveName = "PuzleAtHand";
    notification.notification_icon = &Object("Icon", &object);
    notification.settings = &settings;
    notification.canvasRoot = &canvas;
    notification.gameInputControllerManager = &input;
    notification.checkableAssetEventsProvider = &assets;
    object.SetActive(true);
    // These events carry the asset itself, so the notification learns which entry to preselect
    // from the pointer and not from a name.
    assets.GetCheckableEvent("ItemAtHand")->Achieve(key.get());
    assets.GetCheckableEvent("PuzleAtHand")->Achieve(drawer.get());
    EXPECT_TRUE(notification.notification_icon->activeSelf());
    // Begins on the other tab, so that ending on tab 0 proves a switch and not just the default.
    tabs->SelectOptionAt(1);  // on the items tab
    open.onBegin.Invoke();
    Frames(4);
    EXPECT_EQ(tabs->selected, 0);
    // Compares addresses: the selected entry has to refer to the catalogue's own element, not to a
    // copy of it.
    EXPECT_EQ(screen->SelectedItem()->Data(), &catalogue->puzles[0]);
    EXPECT_FALSE(notification.notification_icon->activeSelf());
    // When the puzzle is no longer at hand, the choice falls back to the item achieved earlier.
    // The puzzle had only taken precedence and had not replaced it.
    assets.GetCheckableEvent("PuzleAtHand")->Fail();
    EXPECT_EQ(notification.SelectedAsset(), key.get());
}

// With an empty canvas the task has to be completed on return, otherwise a caller awaiting it
// would wait for a screen that never closes. The log must hold both the request and the reason
// nothing opened.
TEST(HintsServiceTest, WithoutAHintsScreenOpeningLogsAndEnds) {
    Engine::CaptureSink log;
    FakeCanvasRoot canvas;
    Engine::World world;
    auto& service =
        world.CreateObject("Services", nullptr, &world.CreateScene("Level")).AddComponent<HintsService>();
    service.canvasRoot = &canvas;
    Engine::Task<> open = service.OpenHintsView({});
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_TRUE(log.Contains("OpenHintsView!"));
    EXPECT_TRUE(log.Contains("no hints screen"));
}

}  // namespace
}  // namespace Vorn::Game::Hints::Testing
