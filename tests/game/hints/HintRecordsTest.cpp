/*
 * Drives the hint record service through a fake preference store and compares both the live record
 * and the stored text with exact JSON. The fixture wires assets, catalogue, store, restarter and
 * service together, and a test then plays the mediator's part by initialising the catalogue,
 * handing it to the service and loading. From there the tests change flags through references into
 * the live record, through the service's unlock calls or through save modules, and look at which
 * of these reach the store. Page completion and the save modules are checked against the same
 * record, and a last test covers a catalogue source that finds no asset.
 */
#include "game/hints/records/HintDataSaveLoadService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "game/hints/catalogue/HintsDataAsset.h"
#include "game/hints/catalogue/HintsSource.h"
#include "game/hints/interface/ISelectableHintView.h"
#include "game/hints/records/SaveHintModules.h"
#include "tests/foundation/FakeSaveLoadService.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Vorn::Game::Hints {
namespace {

namespace Items = Zundrel::Scriptables::Items;
namespace Puzles = Zundrel::Scriptables::Puzles;
using Zundrel::Engine::LogLevel;

// An asset with nothing but its name set. The name is what ties an asset to its record entry, so
// two calls with the same name give two assets that share one entry.
std::shared_ptr<Items::ItemDataAsset> Item(const std::string& name) {
    auto item = std::make_shared<Items::ItemDataAsset>();
    item->itemName = name;
    return item;
}

// The defaults give a puzzle without requirements. An item in needs or a puzzle in subs makes it
// one with requirements, which decides whether its page must also have the linked list unlocked.
std::shared_ptr<Puzles::PuzleDataAsset> Puzle(
    const std::string& name, std::vector<std::shared_ptr<Items::ItemDataAsset>> needs = {},
    std::vector<std::shared_ptr<Puzles::PuzleDataAsset>> subs = {}) {
    // The links run one way here, from the puzzle to what it needs. The reverse side, an item
    // knowing that a puzzle needs it, shows up after the catalogue or the puzzle has been
    // initialised.
    auto puzle = std::make_shared<Puzles::PuzleDataAsset>();
    puzle->puzleName = name;
    puzle->items.assign(needs.begin(), needs.end());
    puzle->puzles.assign(subs.begin(), subs.end());
    return puzle;
}

// Compared as text, so the order of the flags and the absence of spaces matter. It must stay above
// kFresh, which is built from it at start-up, because globals of one source file are initialised
// from top to bottom.
const std::string kItemFlags =
    R"({"dscUnlocked":false,"locUnlocked":false,"pzlsUnlocked":false,"cheaterUnlocked":false,)"
    R"("radar1Unlocked":false,"radar2Unlocked":false})";
// Differs from the item flags in the third name: a puzzle has itemsUnlocked where an item has
// pzlsUnlocked.
const std::string kPuzleFlags =
    R"({"dscUnlocked":false,"locUnlocked":false,"itemsUnlocked":false,"cheaterUnlocked":false,)"
    R"("radar1Unlocked":false,"radar2Unlocked":false})";
// The fresh record of the fixture's catalogue.
const std::string kFresh = R"({"Items":[{"itemName":"Key","info":)" + kItemFlags +
                           R"(},{"itemName":"Rope","info":)" + kItemFlags +
                           R"(}],"Puzles":[{"puzleName":"Drawer","info":)" + kPuzleFlags +
                           R"(},{"puzleName":"Safe","info":)" + kPuzleFlags + "}]}";

// The least a view must offer for the service to judge an item page: which asset it stands for. It
// holds a plain pointer, so the asset has to outlive the entry.
class ItemEntry final : public IHintItemView {
public:
    explicit ItemEntry(const Items::IItemData* data) : data_(data) {}
    const Items::IItemData* ItemData() const override { return data_; }

private:
    const Items::IItemData* data_;
};

// The puzzle counterpart, which lets the completion test reach the puzzle side of the record
// through the same view interface.
class PuzleEntry final : public IHintPuzleView {
public:
    explicit PuzleEntry(const Puzles::IPuzleData* data) : data_(data) {}
    const Puzles::IPuzleData* PuzleData() const override { return data_; }

private:
    const Puzles::IPuzleData* data_;
};

// Hands the save modules the record and the catalogue. Both pointers are borrowed and stay null
// until the fixture's constructor sets them.
class Mediator final : public IHintsMediator {
public:
    IHintDataSaveLoad* record = nullptr;
    IHintsData* catalogue = nullptr;
    IHintDataSaveLoad* SaveLoad() const override { return record; }
    IHintsData* Source() const override { return catalogue; }
};

// A catalogue of two items (Key, Rope) and two puzzles (Drawer needs the Key; Safe needs only the
// Drawer puzzle), the record service on the fake preference store, started as the mediator starts it.
class HintRecordsTest : public ::testing::Test {
protected:
    // The members below already exist when this body runs, so the rows can point at finished
    // assets. Rows are filled in the order Key, Rope and Drawer, Safe, which is the order kFresh
    // expects.
    HintRecordsTest() {
        catalogue.items.resize(2);
        catalogue.items[0].itemData = key;
        catalogue.items[1].itemData = rope;
        catalogue.puzles.resize(2);
        catalogue.puzles[0].puzleData = drawer;
        catalogue.puzles[1].puzleData = safe;
        Zundrel::Engine::SceneObject& object = world.CreateObject("Hints");
        service = &object.AddComponent<HintDataSaveLoadService>();
        // Injection comes before Start, since Start is where the service can begin listening to
        // the restarter.
        service->Inject(&store, &restarter);
        service->Start();
        mediator.record = service;
        mediator.catalogue = &catalogue;
    }
    // The mediator's start: the catalogue, the record's set-up, its load.
    void StartAsTheMediator() {
        // The order matters: the service builds its fresh record from the catalogue it is given,
        // and Load falls back on that record when the stored text is unusable.
        catalogue.Initialize();
        service->Init(&catalogue);
        service->Load();
    }
    // Throws if nothing has been stored under the key yet, which fails the test instead of
    // comparing with an empty text.
    std::string Stored() const { return store.values.at("HintsData"); }
    std::string Live() const { return HintDataSaveLoadService::ToJsonText(service->CurrentData()); }
    // Gives a reference into the live record, so a test can set flags without saving. Looking up
    // an unknown name adds an entry, so even a check through this helper can change the record.
    HintSaveItemData& ItemOf(const Items::IItemData* item) {
        return *static_cast<HintSaveItemData*>(service->GetItem(item));
    }
    HintSavePuzleData& PuzleOf(const Puzles::IPuzleData* puzle) {
        return *static_cast<HintSavePuzleData*>(service->GetPuzle(puzle));
    }

    // Declaration order counts here: drawer is built from key and safe from drawer, so each must
    // come after what it uses.
    std::shared_ptr<Items::ItemDataAsset> key = Item("Key");
    std::shared_ptr<Items::ItemDataAsset> rope = Item("Rope");
    std::shared_ptr<Puzles::PuzleDataAsset> drawer = Puzle("Drawer", {key});
    std::shared_ptr<Puzles::PuzleDataAsset> safe = Puzle("Safe", {}, {drawer});
    HintsDataAsset catalogue;
    Zundrel::Data::Testing::FakeSaveLoadService store;
    Zundrel::Game::Testing::FakeGameRestarter restarter;
    // Declared after the store and the restarter, so it is destroyed before them and the service
    // it owns can still reach both while going away.
    Zundrel::Engine::World world;
    HintDataSaveLoadService* service = nullptr;
    Mediator mediator;
};

TEST_F(HintRecordsTest, TheFirstRunStoresOneAllFalseEntryPerCatalogueRowInOrder) {
    StartAsTheMediator();
    // Nothing was stored beforehand, so the load itself must have written the fresh record.
    EXPECT_EQ(Stored(), kFresh);
    EXPECT_EQ(Live(), kFresh);
}

TEST_F(HintRecordsTest, AStoredRecordIsUsedWhenItHasBothListsAndRebuiltOtherwise) {
    const std::string unlockedKey =
        R"({"Items":[{"itemName":"Key","info":{"dscUnlocked":true}}],"Puzles":[]})";
    // Turns the first flag on by position: in the flags text the brace, the quoted name and the
    // colon take places 0 to 14, so "false" fills 15 to 19 and five characters are replaced by
    // "true".
    const std::string keptKey = R"({"Items":[{"itemName":"Key","info":)" +
                                std::string(kItemFlags).replace(15, 5, "true") + R"(}],"Puzles":[]})";
    struct Case {
        std::string stored;
        std::string live;  // after the load, also what is stored then
    };
    // Both lists must be present as lists for a stored record to count. A missing or null list,
    // broken text and empty text lead to the fresh record instead.
    const std::vector<Case> cases = {
        {R"({"Items":[],"Puzles":[]})", R"({"Items":[],"Puzles":[]})"},             // empty lists are kept
        {R"({"Items":[{"itemName":"Key","info":{"dscUnlocked":true}}]})", kFresh},  // no "Puzles"
        {R"({"Puzles":null,"Items":[]})", kFresh},
        {"not json at all", kFresh},
        {"", kFresh},
        {unlockedKey, keptKey},  // missing flags read false
        // A field the record does not know is ignored, not a reason to lose the unlocks.
        {R"({"Items":[{"itemName":"Key","info":{"dscUnlocked":true,"extra":1}}],"Puzles":[],"v":2})",
         keptKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store.values["HintsData"] = c.stored;
        // The same service is started again for each case, so the load must replace what the
        // previous case left in the live record.
        StartAsTheMediator();
        EXPECT_EQ(Live(), c.live);
        // A rebuilt record is written back at once, while a usable one stays as it was. For
        // unlockedKey the live record has six flags but the stored text still has its single one.
        EXPECT_EQ(Stored(), c.live == kFresh ? kFresh : c.stored);
    }
}

TEST_F(HintRecordsTest, AGameStartClearsOnlyTheCheatAndRadarFlagsAndStoresAtOnce) {
    StartAsTheMediator();
    HintSaveItemInfo& keyInfo = ItemOf(key.get()).info;
    // The empty braces fill the part that precedes the flags; the six values then follow in the
    // order of the JSON names.
    keyInfo = {{}, true, true, true, true, true, true};
    HintSavePuzleInfo& drawerInfo = PuzleOf(drawer.get()).info;
    drawerInfo = {{}, true, true, true, true, true, true};
    // Raises the game start the service listens for. Stored and live text must agree right
    // afterwards, without a separate save.
    restarter.StartGame();
    EXPECT_EQ(Stored(), Live());
    EXPECT_NE(Stored().find(R"({"itemName":"Key","info":{"dscUnlocked":true,"locUnlocked":true,)"
                            R"("pzlsUnlocked":true,"cheaterUnlocked":false,"radar1Unlocked":false,)"
                            R"("radar2Unlocked":false}})"),
              std::string::npos)
        << Stored();
    EXPECT_NE(Stored().find(R"({"puzleName":"Drawer","info":{"dscUnlocked":true,"locUnlocked":true,)"
                            R"("itemsUnlocked":true,"cheaterUnlocked":false,"radar1Unlocked":false,)"
                            R"("radar2Unlocked":false}})"),
              std::string::npos)
        << Stored();
    // Destroying the service's object must also remove its listener, otherwise the restarter would
    // later call into a component that is gone.
    world.DestroyImmediate(service->gameObject());
    EXPECT_EQ(restarter.onStartGame.Count(), 0u);
}

TEST_F(HintRecordsTest, EntriesMatchByExactNameAndNewOnesAreMadeOnLookupUnsaved) {
    StartAsTheMediator();
    const auto late = Item("Lamp");
    HintSaveItemData& made = ItemOf(late.get());
    EXPECT_EQ(made.itemName, "Lamp");
    EXPECT_EQ(&ItemOf(late.get()), &made) << "asking again gives the same entry";
    // The asset passed here is a temporary that dies with the statement, so an entry cannot depend
    // on the address of the asset it was made for.
    EXPECT_EQ(&ItemOf(Item("Lamp").get()), &made) << "another asset of the same name shares it";
    EXPECT_NE(&ItemOf(Item("lamp").get()), &made) << "names match case and all";
    EXPECT_EQ(Stored(), kFresh) << "a lookup does not save";
    // Unlocking saves the whole record, so the entries added by the lookups above reach the store
    // together with the new flag.
    service->UnlockItemDescription(late.get());
    EXPECT_EQ(Stored(), Live());
    EXPECT_NE(Stored().find(R"({"itemName":"Lamp","info":{"dscUnlocked":true,)"), std::string::npos);
    service->UnlockPuzleDescription(safe.get());
    EXPECT_TRUE(PuzleOf(safe.get()).info.dscUnlocked);
    EXPECT_EQ(Stored(), Live());
}

TEST_F(HintRecordsTest, APageIsCompleteWithDescriptionLocationsAndTheLinkedListWhenItHasRequirements) {
    StartAsTheMediator();
    EXPECT_TRUE(key->HasRequirements()) << "the Drawer needs the Key";
    EXPECT_FALSE(rope->HasRequirements());
    EXPECT_TRUE(drawer->HasRequirements());
    EXPECT_TRUE(safe->HasRequirements()) << "a sub-puzzle alone is a requirement";
    const auto lone = Puzle("Lone");
    // This puzzle is not in the catalogue, so it has to be initialised by hand before its
    // requirements are asked for.
    lone->Initialize();
    struct Case {
        const char* what;
        const ISelectableHintView* view;
        bool description, locations, linked;
        bool complete;
    };
    const ItemEntry keyEntry(key.get()), ropeEntry(rope.get());
    const PuzleEntry drawerEntry(drawer.get()), loneEntry(lone.get());
    // The rule behind the table: description and locations are needed, and the linked list as well
    // when the asset has requirements. The rope with flags true, true, false is complete; the key
    // with the same flags is not.
    const std::vector<Case> cases = {
        {"no view", nullptr, true, true, true, false},
        {"rope: no puzzle needs it", &ropeEntry, true, true, false, true},
        {"rope without locations", &ropeEntry, true, false, true, false},
        {"key: linked list missing", &keyEntry, true, true, false, false},
        {"key: all three", &keyEntry, true, true, true, true},
        {"drawer: items missing", &drawerEntry, true, true, false, false},
        {"drawer: all three", &drawerEntry, true, true, true, true},
        {"lone puzzle: no requirements", &loneEntry, true, true, false, true},
        {"lone puzzle without description", &loneEntry, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& item : {key, rope}) {
            // The last three flags, cheat and radars, stay true throughout, so an incomplete
            // result must come from one of the first three.
            ItemOf(item.get()).info = {{}, c.description, c.locations, c.linked, true, true, true};
        }
        for (const auto& puzle : {drawer, lone}) {
            PuzleOf(puzle.get()).info = {{}, c.description, c.locations, c.linked, true, true, true};
        }
        EXPECT_EQ(service->IsCompleted(c.view), c.complete);
    }
}

TEST_F(HintRecordsTest, EachSaveModuleReadsAndSetsItsOwnFlagOfItsOwnKindOfRow) {
    StartAsTheMediator();
    Zundrel::Engine::SceneObject& page = world.CreateObject("Page");
    auto& locations = page.AddComponent<SaveHintItemModuleLocations>();
    auto& radar = page.AddComponent<SaveHintPuzleModuleRadar2>();
    auto& plain = page.AddComponent<SaveHintModuleBase>();
    // The plain module gets no mediator, so its base answer of false has to come without one.
    locations.hintsMediator = radar.hintsMediator = &mediator;
    // Rows come from the catalogue and not from the record: the module has to find the matching
    // entry through the mediator.
    const IHintData* keyRow = catalogue.Items()[0];
    const IHintData* drawerRow = catalogue.Puzles()[0];

    EXPECT_FALSE(locations.Unlocked(keyRow));
    locations.OnSave(keyRow);
    EXPECT_TRUE(locations.Unlocked(keyRow));
    EXPECT_TRUE(ItemOf(key.get()).info.locUnlocked);
    EXPECT_FALSE(ItemOf(key.get()).info.dscUnlocked);
    EXPECT_EQ(Stored(), kFresh) << "the page's dirty event saves, not the module";

    radar.OnSave(drawerRow);
    EXPECT_TRUE(PuzleOf(drawer.get()).info.radar2Unlocked);
    EXPECT_FALSE(radar.Unlocked(keyRow)) << "an item row is not a puzzle module's";
    EXPECT_FALSE(plain.Unlocked(keyRow));
}

TEST(HintsSourceTest, AMissingCatalogueIsLoggedAndLeavesNoData) {
    Zundrel::Engine::AssetDatabase assets(std::filesystem::temp_directory_path() / "zundrel-no-hints");
    HintsSource source(assets);
    // Set up before Initialize, so the message falls within its lifetime.
    Zundrel::Engine::CaptureSink log;
    source.Initialize();
    EXPECT_TRUE(log.Contains("No se ha encontrado el asset de Hints"));
    EXPECT_EQ(source.Data(), nullptr);
}

}  // namespace
}  // namespace Vorn::Game::Hints
