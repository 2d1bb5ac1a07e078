/*
 * Checks the hint module's record of items and puzzles, first over memory storage with the example
 * component and then through a real binary back end. Modules are configured while dormant and then
 * awakened, and a later module over the same manager loads what an earlier one wrote. What one
 * module hands to the next travels only through that shared storage.
 */
#include "foundation/persistence/HintSaveLoadDataModule.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/persistence/SaveLoadDataBinary.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Data::Persistence {
namespace {

using Testing::MemoryDataManager;
using Testing::PersistenceWorld;
using Vorn::Game::Hints::HintSaveData;
using Vorn::Game::Hints::HintSaveItemData;
using Vorn::Game::Hints::HintSavePuzleData;

class HintSaveLoadDataModuleTest : public ::testing::Test {
protected:
    // A module (and, when asked, the example) on a new object, awakened as a scene would.
    HintSaveLoadDataModule& Add(IDataManager& manager, bool withExample) {
        Engine::SceneObject& object = game.world->CreateDormant("Hints", nullptr, *game.scene);
        auto& module = object.AddComponent<HintSaveLoadDataModule>();
        module.moduleName = "Hints";
        module.Inject(&manager);
        if (withExample) {
            object.AddComponent<HintsExample>();
        }
        game.world->Awaken(object);
        return module;
    }

    MemoryDataManager storage;
    PersistenceWorld game;
};

TEST_F(HintSaveLoadDataModuleTest, TheExampleAddsItsItemAtEveryStartAndSavesIt) {
    Add(storage, true);
    Add(storage, true);
    // The two starts above leave one item and then two, as the second loads the first one's record
    // and appends. This module comes without the example, so loading does not change the count.
    HintSaveLoadDataModule& module = Add(storage, false);
    module.Load();
    ASSERT_TRUE(module.IsAuxClassInit());
    ASSERT_EQ(module.Record()->Items.size(), 2u) << "a new object is never found, so it is added again";
    EXPECT_EQ(module.Record()->Items[0].itemName, "Zundrel");
    EXPECT_NE(storage.stored["Hints"].find("\"Puzles\""), std::string::npos);

    EXPECT_TRUE(module.ContainsHint(module.Record()->Items[0]));
    // The copy has equal fields but another address, which is what makes the lookup fail.
    const HintSaveItemData copy = module.Record()->Items[0];
    EXPECT_FALSE(module.ContainsHint(copy)) << "only that very record object counts";
}

TEST_F(HintSaveLoadDataModuleTest, TheRecordRoundTripsThroughTheBinaryBackEnd) {
    Engine::SceneObject& object = game.world->CreateDormant("Binary", nullptr, *game.scene);
    auto& backEnd = object.AddComponent<SaveLoadDataBinary>();
    auto& manager = object.AddComponent<DataManager>();
    // The manager must know its back end before the object wakes and before a module saves through
    // it.
    manager.saveType = &backEnd;
    game.world->Awaken(object);

    HintSaveLoadDataModule& first = Add(manager, false);
    HintSavePuzleData puzle;
    puzle.puzleName = "Safe";
    puzle.info.radar2Unlocked = true;
    first.AddPuzle(puzle);
    HintSaveItemData item;
    item.itemName = "Key";
    item.info.locUnlocked = true;
    // No explicit save follows and this module is not removed, so the second module can find both
    // entries only if adding them wrote the record.
    first.AddHint(item);

    HintSaveLoadDataModule& second = Add(manager, false);
    second.Load();
    ASSERT_TRUE(second.IsAuxClassInit());
    const HintSaveData& record = *second.Record();
    ASSERT_EQ(record.Puzles.size(), 1u);
    EXPECT_EQ(record.Puzles[0].puzleName, "Safe");
    EXPECT_TRUE(record.Puzles[0].info.radar2Unlocked);
    // A flag that was never set has to come back false, which shows that the flags are not mixed
    // up on the way.
    EXPECT_FALSE(record.Puzles[0].info.dscUnlocked);
    ASSERT_EQ(record.Items.size(), 1u);
    EXPECT_EQ(record.Items[0].itemName, "Key");
    EXPECT_TRUE(record.Items[0].info.locUnlocked);
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
