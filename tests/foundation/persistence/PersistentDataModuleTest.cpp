/*
 * Exercises PersistentDataModule from request to stored record and back. Most tests ask a module
 * for labelled values, change them, end the module so that it saves, and start another over the
 * same storage to see what survives. The parsed record is inspected where its exact content
 * matters, and hand-written records or a blocked manager stand in where loading has to meet
 * trouble. The last tests merge a downloaded dictionary into requested, merely loaded and unknown
 * labels, whose outcomes differ.
 */
#include "foundation/persistence/PersistentDataModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/serialization/JsonSerializer.h"
#include "foundation/persistence/SaveLoadDataBinary.h"
#include "foundation/persistence/SaveLoadDataJson.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Data::Persistence {
namespace {

using Testing::MemoryDataManager;
using Testing::PersistenceWorld;

// Parses the stored JSON text of one module. A name without a record fails the test and yields an
// empty record, so callers check list sizes before indexing.
PersistentSaveData Record(const MemoryDataManager& storage, const std::string& name) {
    const auto found = storage.stored.find(name);
    if (found == storage.stored.end()) {
        ADD_FAILURE() << "nothing stored under " << name;
        return {};
    }
    return Engine::FromJson<PersistentSaveData>(found->second, name).Value();
}

class PersistentDataModuleTest : public ::testing::Test {
protected:
    // Ends the run of the module (disable saves it) and starts a new one over the same storage.
    PersistentDataModule& Restart(PersistentDataModule& module) {
        // Copied first, because Remove destroys the module that owns the string.
        const std::string name = module.moduleName;
        game.Remove(module);
        return game.AddModule(name, storage);
    }

    MemoryDataManager storage;
    PersistenceWorld game;
};

TEST_F(PersistentDataModuleTest, AValueStartsFromItsDefaultAndLaterRunsFromWhatWasSaved) {
    PersistentDataModule& first = game.AddModule("Progress", storage);
    PersistentData<int>* coins = first.GetData("L", 100, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Content(), 100);
    coins->SetValue(120);
    first.Save();

    const PersistentSaveData saved = Record(storage, "Progress");
    ASSERT_EQ(saved.serializedStoredIntData.size(), 1u);
    const auto& value = saved.serializedStoredIntData[0];
    EXPECT_EQ(value.label, "L");
    EXPECT_EQ(value.prefix, "");
    EXPECT_EQ(value.m_fullLabel, "L");
    EXPECT_EQ(value.m_storedValue, 120);

    PersistentDataModule& second = Restart(first);
    // The three numbers differ on purpose: 5 would mean the new default, 100 the old default and
    // 120 the saved value.
    EXPECT_EQ(second.GetData("L", 5, nullptr)->Content(), 120) << "the saved value beats any default";
}

TEST_F(PersistentDataModuleTest, LabelsUnderParentsAreJoinedAsTheRecordNamesThem) {
    PersistentDataModule& module = game.AddModule("Labels", storage);
    PersistentDataParent* p = module.GetParentData("P", nullptr);
    // Parent labels are joined without a separator, and the underscore comes only before the
    // value's own label. Q under P is "PQ", so V below it gets the prefix "PQ_" and the full label
    // "PQ_V".
    PersistentDataParent* q = module.GetParentData("Q", p);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    module.GetData("L", 1, p);
    module.GetData("V", std::string("text"), q);
    module.GetData("T", true, nullptr);
    module.Save();

    struct Expected {
        std::string label, prefix, fullLabel;
    };
    const PersistentSaveData saved = Record(storage, "Labels");
    ASSERT_EQ(saved.serializedStoredIntData.size(), 1u);
    ASSERT_EQ(saved.serializedStoredStringData.size(), 1u);
    ASSERT_EQ(saved.serializedStoredBoolData.size(), 1u);
    const Expected expected[] = {{"L", "P_", "P_L"}, {"V", "PQ_", "PQ_V"}, {"T", "", "T"}};
    // Rows follow the order of the expected table, int, string and bool, with the columns label,
    // prefix and full label.
    const std::string got[][3] = {
        {saved.serializedStoredIntData[0].label, saved.serializedStoredIntData[0].prefix,
         saved.serializedStoredIntData[0].m_fullLabel},
        {saved.serializedStoredStringData[0].label, saved.serializedStoredStringData[0].prefix,
         saved.serializedStoredStringData[0].m_fullLabel},
        {saved.serializedStoredBoolData[0].label, saved.serializedStoredBoolData[0].prefix,
         saved.serializedStoredBoolData[0].m_fullLabel},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(got[i][0], expected[i].label);
        EXPECT_EQ(got[i][1], expected[i].prefix);
        EXPECT_EQ(got[i][2], expected[i].fullLabel);
    }
    EXPECT_EQ(q->FullLabel(), "PQ");

    PersistentDataModule& again = Restart(module);
    // The record holds values but no parents, so a new run has to ask for P and Q again to arrive
    // at the same full labels.
    PersistentDataParent* p2 = again.GetParentData("P", nullptr);
    EXPECT_EQ(again.GetData("L", 0, p2)->Content(), 1);
    EXPECT_EQ(again.GetData("V", "", again.GetParentData("Q", p2))->Content(), "text");
    EXPECT_EQ(again.GetData("L", 0, nullptr)->Content(), 0) << "a top-level L is another value";
}

TEST_F(PersistentDataModuleTest, RequestsForTheSameLabelShareOneValueOfOneType) {
    PersistentDataModule& module = game.AddModule("Shared", storage);
    PersistentData<int>* first = module.GetData("Lives", 3, nullptr);
    EXPECT_EQ(module.GetData("Lives", 9, nullptr), first) << "the same object, default ignored";
    EXPECT_EQ(first->Content(), 3);
    // All value types and parents share one set of labels, so "Lives" as an int blocks both a bool
    // and a parent of that name.
    EXPECT_EQ(module.GetData("Lives", true, nullptr), nullptr) << "another type gets nothing";
    EXPECT_EQ(module.GetParentData("Lives", nullptr), nullptr);

    int changes = 0;
    first->OnChangeValue.Add([&] { ++changes; });
    // The content is already 3, so neither write changes it, yet both reach the handler.
    first->SetValue(3);
    first->SetValue(3);
    EXPECT_EQ(changes, 2) << "every write notifies, also without a change";

    const Engine::CaptureSink log;
    // The refused object was handed over by unique_ptr, and null comes back in its place. The
    // pointer obtained earlier stays the registered one.
    EXPECT_EQ(module.RegisterData(std::make_unique<PersistentData<int>>("Lives", 1, nullptr)), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Label <Lives> is already in use"));
    EXPECT_EQ(module.GetData("Lives", 0, nullptr), first) << "the first registration stays";
}

TEST_F(PersistentDataModuleTest, PlainNodesAreNeverWritten) {
    PersistentDataModule& module = game.AddModule("Plain", storage);
    // Without a default argument this request makes a node that has a label but no value.
    PersistentDataBase* plain = module.GetData("Marker", nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(module.GetData("Marker", nullptr), plain);
    PersistentDataParent* parent = module.GetParentData("P", nullptr);
    module.GetData("Inner", parent);
    module.Save();
    const PersistentSaveData saved = Record(storage, "Plain");
    // The record has one list for each of five value types and nowhere to put a plain node, at top
    // level or under a parent.
    EXPECT_TRUE(saved.serializedStoredIntData.empty() && saved.serializedStoredBoolData.empty() &&
                saved.serializedStoredLongData.empty() && saved.serializedStoredStringData.empty() &&
                saved.serializedStoredFloatData.empty());
}

TEST_F(PersistentDataModuleTest, ValuesNobodyAskedForThisRunAreWrittenBackUnchanged) {
    PersistentDataModule& first = game.AddModule("Keep", storage);
    PersistentDataParent* wallet = first.GetParentData("Wallet", nullptr);
    first.GetData("Coins", 10, wallet)->SetValue(250);
    // 1 << 40 does not fit in 32 bits, so a value narrowed anywhere on the way would come back
    // different.
    first.GetData("Gems", int64_t{0}, wallet)->SetValue(int64_t{1} << 40);
    first.GetData("Seen", false, nullptr)->SetValue(true);
    first.GetData("Volume", 0.0f, nullptr)->SetValue(0.25f);

    // A run in which only the bool is asked for, and Volume is asked for as another type.
    PersistentDataModule& second = Restart(first);
    // Coins and Gems are not requested in this run, so they pass from the loaded record to the
    // next save without becoming live values.
    second.GetData("Seen", true, nullptr)->SetValue(false);
    // Volume was stored as a float. Asking for it as a string gives up the stored number, and the
    // value starts from the default "loud".
    second.GetData("Volume", std::string("loud"), nullptr);

    PersistentDataModule& third = Restart(second);
    PersistentDataParent* wallet3 = third.GetParentData("Wallet", nullptr);
    EXPECT_EQ(third.GetData("Coins", 0, wallet3)->Content(), 250);
    EXPECT_EQ(third.GetData("Gems", int64_t{0}, wallet3)->Content(), int64_t{1} << 40);
    EXPECT_FALSE(third.GetData("Seen", true, nullptr)->Content()) << "a requested value is written as set";
    EXPECT_EQ(third.GetData("Volume", std::string(), nullptr)->Content(), "loud")
        << "a label requested as another type takes the new type";
    // The old float entry is gone instead of staying beside the string under the same label.
    EXPECT_EQ(Record(storage, "Keep").serializedStoredFloatData.size(), 0u);
}

TEST_F(PersistentDataModuleTest, AValueThatJsonCannotHoldIsSavedAsZeroRatherThanSpoilingTheRecord) {
    PersistentDataModule& module = game.AddModule("Floats", storage);
    // JSON has no way to write NaN. Good is stored next to it to show that the rest of the record
    // still parses.
    module.GetData("Bad", 0.0f, nullptr)->SetValue(std::numeric_limits<float>::quiet_NaN());
    module.GetData("Good", 0, nullptr)->SetValue(7);
    PersistentDataModule& again = Restart(module);
    EXPECT_EQ(again.GetData("Good", 0, nullptr)->Content(), 7);
    // The default here is 1, so reading 0 proves that the value came from the record.
    EXPECT_EQ(again.GetData("Bad", 1.0f, nullptr)->Content(), 0.0f);
}

TEST_F(PersistentDataModuleTest, ARecordHoldingALabelTwiceKeepsTheFirst) {
    // Three entries share the full label A, two ints and a bool. The int 1 comes first and wins,
    // so the int request below gets 1, and the bool does not claim the label.
    storage.stored["Twice"] = R"({
        "serializedStoredIntData": [
            {"label": "A", "prefix": "", "m_fullLabel": "A", "m_storedValue": 1},
            {"label": "A", "prefix": "", "m_fullLabel": "A", "m_storedValue": 2}
        ],
        "serializedStoredBoolData": [{"label": "A", "prefix": "", "m_fullLabel": "A", "m_storedValue": true}]
    })";
    // The sink has to exist before the module is added, because the warning is logged while the
    // record loads.
    const Engine::CaptureSink log;
    PersistentDataModule& module = game.AddModule("Twice", storage);
    EXPECT_EQ(module.GetData("A", 0, nullptr)->Content(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "more than once"));
}

TEST_F(PersistentDataModuleTest, ModulesSaveWhenDisabled) {
    PersistentDataModule& module = game.AddModule("OnDisable", storage);
    module.GetData("Score", 0, nullptr)->SetValue(42);
    // Read after the module was added, since the first module under a fresh key saves once by
    // itself.
    const int before = storage.saves;
    module.gameObject().SetActive(false);
    EXPECT_EQ(storage.saves, before + 1);
    EXPECT_EQ(Record(storage, "OnDisable").serializedStoredIntData.at(0).m_storedValue, 42);
}

TEST_F(PersistentDataModuleTest, TheFirstModuleAfterTheKeyIsMadeSavesAtOnceLaterOnesDoNot) {
    // Adding this module creates the key, and its record is written although no value was
    // requested and Save was not called.
    PersistentDataModule& first = game.AddModule("First", storage);
    EXPECT_EQ(storage.stored.count("First"), 1u) << "no key existed: the record is stored under the new one";
    (void)first;
    game.AddModule("Second", storage);
    EXPECT_EQ(storage.stored.count("Second"), 0u) << "the key exists now: nothing to rewrite";
}

TEST_F(PersistentDataModuleTest, AValueAskedForBeforeTheModuleLoadedStillStartsFromTheSave) {
    storage.stored["Early"] =
        R"({"serializedStoredIntData": [{"label": "Coins", "prefix": "", "m_fullLabel": "Coins", "m_storedValue": 80}]})";
    Engine::SceneObject& object = game.world->CreateDormant("Early", nullptr, *game.scene);
    auto& module = object.AddComponent<PersistentDataModule>();
    module.moduleName = "Early";
    module.Inject(&storage);
    // The object is still dormant, so the request itself must bring the record in; without that it
    // would return the default 0.
    EXPECT_EQ(module.GetData("Coins", 0, nullptr)->Content(), 80);
    game.world->Awaken(object);
    // Awakening must neither load over the value already handed out nor reset it.
    EXPECT_EQ(module.GetData("Coins", 0, nullptr)->Content(), 80);
}

// A back end whose stored data could be neither read nor moved aside.
class BlockedDataManager final : public IDataManager {
public:
    // Counts the saves that get through to the manager; the test below expects none.
    Engine::Status Save(const ISaveRecord&, std::string_view) override {
        ++saves;
        return {};
    }
    // Leaves the record untouched and gives the same answer at each load.
    LoadStatus Load(ISaveRecord&, std::string_view) override { return LoadStatus::Blocked; }
    int saves = 0;
};

TEST_F(PersistentDataModuleTest, StoredDataThatCouldNotBeMovedAsideIsNeverSavedOver) {
    BlockedDataManager blocked;
    const Engine::CaptureSink log;
    PersistentDataModule& module = game.AddModule("Blocked", blocked);
    module.GetData("Coins", 5, nullptr)->SetValue(6);
    // Two explicit saves, and then the one that removal triggers, must all stop inside the module.
    // The single error shows that only the first refusal is logged.
    module.Save();
    module.Save();
    game.Remove(module);
    EXPECT_EQ(blocked.saves, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "refused, and said so once";
}

// Builds a cloud dictionary from key and value pairs. A value may itself be such a dictionary,
// which is how the tests write a parent with its children.
CloudDictionary Dict(std::initializer_list<std::pair<const char*, CloudValue>> entries) {
    CloudDictionary d;
    for (const auto& [key, value] : entries) {
        d.Set(key, value);
    }
    return d;
}

TEST_F(PersistentDataModuleTest, ADownloadedCopyMergesIntoRequestedValuesAndStashesTheRest) {
    PersistentDataModule& first = game.AddModule("Cloud", storage);
    first.GetData("Coins", 5, nullptr);
    first.GetData("Level", 1, first.GetParentData("P", nullptr));
    first.GetData("Old", 3, nullptr);

    // The new run requests Coins and Level but not Old, so Old is known only from the loaded
    // record when the merge arrives.
    PersistentDataModule& module = Restart(first);
    PersistentData<int>* coins = module.GetData("Coins", 0, nullptr);
    PersistentData<int>* level = module.GetData("Level", 0, module.GetParentData("P", nullptr));
    int merged = 0;
    coins->OnMergeValue.Add([&] { ++merged; });

    // Each entry takes another path. Coins goes from 5 to 42 and Level under P from 1 to 7.
    // Missing is dropped because P is live and has no such child. Old matches a loaded value and
    // is not stashed. Gems and the nested b are unknown, so they go to the stash, the latter under
    // the joined label "a_b".
    module.MergeData(CloudData{1, Dict({{"Coins", int32_t{42}},
                                        {"P", Dict({{"Level", int32_t{7}}, {"Missing", int32_t{1}}})},
                                        {"Old", int32_t{9}},
                                        {"Gems", int32_t{3}},
                                        {"a", Dict({{"b", true}})}})});
    EXPECT_EQ(coins->Content(), 42);
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(level->Content(), 7);
    EXPECT_TRUE(module.HasCloudData("Gems"));
    EXPECT_TRUE(module.HasCloudData("a_b"));
    EXPECT_FALSE(module.HasCloudData("P_Missing")) << "a parent skips children it lacks";
    EXPECT_FALSE(module.HasCloudData("Old"));
    EXPECT_TRUE(module.HasData("Old"));
    EXPECT_FALSE(module.HasData("Nothing"));

    // The result nests children under their parent and lists requested values only, so Old is
    // absent. It is compared before the request for Gems below, which makes Gems a live value too.
    EXPECT_EQ(module.GetStoredData(""), Dict({{"Coins", int32_t{42}}, {"P", Dict({{"Level", int32_t{7}}})}}));
    EXPECT_EQ(module.GetData("Gems", 11, nullptr)->Content(), 11) << "requests do not read the stash";

    // A JSON record carries no merge rule, so a loaded value nobody requested keeps its own.
    PersistentDataModule& next = Restart(module);
    // 3 and not the downloaded 9: the merge left the loaded value alone, and the save wrote it
    // back as it was.
    EXPECT_EQ(next.GetData("Old", 0, nullptr)->Content(), 3);
    EXPECT_EQ(next.GetData("Coins", 0, nullptr)->Content(), 42);
}

TEST_F(PersistentDataModuleTest, ALoadedValueFromABinaryRecordMergesByTheRuleItWasSavedWith) {
    PersistentDataModule& first = game.AddModuleWith<SaveLoadDataBinary>("CloudBinary");
    first.GetData("Old", 3, nullptr);
    game.Remove(first);

    // A new back end object is built for each run, so the value and its merge rule can reach this
    // module only through the file.
    PersistentDataModule& second = game.AddModuleWith<SaveLoadDataBinary>("CloudBinary");
    // Old is not requested here, yet its rule came with the record: 9 is greater than 3, so the
    // loaded value becomes 9, and the removal below writes it.
    second.MergeData(CloudData{1, Dict({{"Old", int32_t{9}}})});
    EXPECT_FALSE(second.HasCloudData("Old"));
    game.Remove(second);

    PersistentDataModule& third = game.AddModuleWith<SaveLoadDataBinary>("CloudBinary");
    EXPECT_EQ(third.GetData("Old", 0, nullptr)->Content(), 9)
        << "saved with the rule Greater, it takes the copy";
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
