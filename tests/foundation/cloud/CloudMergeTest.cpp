/*
 * Covers the merge of a downloaded dictionary into a module's persistent values, and the snapshot
 * that goes the other way. FakeModule supplies what the merge asks for: top-level nodes, values
 * already loaded under their full labels, and a stash for entries that belong to no node. An entry
 * is matched by label, converted to the type of its node and taken or refused by the merge rule.
 * Watch counts the events of a value, so the tests can tell a refused merge from one that did not
 * happen.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/cloud/CloudMerge.h"
#include "foundation/interface/CloudValueMerge.h"

namespace Zundrel::Data::Persistence {
namespace {

// A module's containers as the merge sees them: top-level nodes in registry order, values read from the
// saved record by full label, and the stash.
class FakeModule final : public ICloudMergeContainers {
public:
    template <class T>
    PersistentData<T>& Add(const std::string& label, T value) {
        // The node lives on the heap and the vector owns just the pointer, so the returned
        // reference stays valid when more nodes are added.
        auto node = std::make_unique<PersistentData<T>>(label, std::move(value), nullptr);
        auto& raw = *node;
        top_.push_back(std::move(node));
        return raw;
    }
    PersistentDataParent& AddParent(const std::string& label, PersistentDataParent* under = nullptr) {
        auto node = std::make_unique<PersistentDataParent>(label, under);
        auto& raw = *node;
        // A nested node is owned by its parent and is not put into the top-level list. StoredNode
        // therefore cannot find it, and the merge has to reach it through the parent.
        if (under != nullptr) {
            under->Register(std::move(node));
        } else {
            top_.push_back(std::move(node));
        }
        return raw;
    }
    template <class T>
    PersistentData<T>& AddChild(PersistentDataParent& parent, const std::string& label, T value) {
        // The link is made both ways: the child is given its parent here and the parent takes
        // ownership in Register.
        auto node = std::make_unique<PersistentData<T>>(label, std::move(value), &parent);
        auto& raw = *node;
        parent.Register(std::move(node));
        return raw;
    }
    template <class T>
    PersistentData<T>& AddLoaded(const std::string& fullLabel, T value) {
        auto node = std::make_unique<PersistentData<T>>(fullLabel, std::move(value), nullptr);
        auto& raw = *node;
        // Loaded values are kept apart from the top-level nodes, under the joined label such as
        // a_b, and do not show up in Registry. Use a label once per module: a second value would
        // free the first and leave its reference dangling.
        loaded_[fullLabel] = std::move(node);
        return raw;
    }
    void AddPlain(const std::string& label) {
        top_.push_back(std::make_unique<PersistentDataPlain>(label, nullptr));
    }

    PersistentDataBase* StoredNode(std::string_view label) override {
        // Compares the node's own label and looks at top-level nodes only, returning null for a
        // nested or unknown label.
        for (auto& node : top_) {
            if (node->label() == label) {
                return node.get();
            }
        }
        return nullptr;
    }
    PersistentDataBase* DeserializedNode(std::string_view fullLabel) override {
        const auto found = loaded_.find(std::string(fullLabel));
        return found != loaded_.end() ? found->second.get() : nullptr;
    }
    std::map<std::string, CloudValue, std::less<>>& CloudStash() override { return stash; }

    std::vector<PersistentDataBase*> Registry() const {
        // The result follows the order of the Add calls, and the snapshot test relies on it. The
        // pointers are borrowed from the module.
        std::vector<PersistentDataBase*> out;
        for (const auto& node : top_) {
            out.push_back(node.get());
        }
        return out;
    }

    // Public so that a test can fill it before a merge and compare it afterwards.
    std::map<std::string, CloudValue, std::less<>> stash;

private:
    std::vector<std::unique_ptr<PersistentDataBase>> top_;
    std::map<std::string, std::unique_ptr<PersistentDataBase>> loaded_;
};

// Counts the events of one value.
template <class T>
struct Watch {
    // Both handlers capture this object, so a Watch must stay where it was made and must outlive
    // the last event raised on the value.
    explicit Watch(PersistentData<T>& data) {
        data.OnMergeValue.Add([this] { ++merged; });
        data.OnChangeValue.Add([this] { ++changed; });
    }
    int merged = 0;
    int changed = 0;
};

CloudDictionary Dict(std::initializer_list<std::pair<const char*, CloudValue>> entries) {
    CloudDictionary d;
    for (const auto& [key, value] : entries) {
        d.Set(key, value);
    }
    return d;
}

CloudData Download(std::initializer_list<std::pair<const char*, CloudValue>> entries) {
    return CloudData{1, Dict(entries)};
}

TEST(CloudMergeTest, EachRuleTakesTheCopyOnlyWhenItShouldAndAlwaysReportsTheMerge) {
    // Local keeps 5 and Server takes 42 whatever canMerge says, while Greater follows canMerge. A
    // rule outside the enumeration keeps the local value.
    const struct {
        MergeType rule;
        bool canMerge;
        bool takes;
    } cases[] = {
        {MergeType::Local, false, false},         {MergeType::Local, true, false},
        {MergeType::Server, false, true},         {MergeType::Server, true, true},
        {MergeType::Greater, false, false},       {MergeType::Greater, true, true},
        {static_cast<MergeType>(9), true, false},
    };
    for (const auto& c : cases) {
        PersistentData<int> coins("Coins", 5, nullptr);
        Watch<int> watch(coins);
        MergeValue(coins, 42, c.rule, c.canMerge);
        EXPECT_EQ(coins.Content(), c.takes ? 42 : 5) << static_cast<int>(c.rule) << " " << c.canMerge;
        // The merge is reported even when the value was refused, and a value that was taken does
        // not count as a change.
        EXPECT_EQ(watch.merged, 1);
        EXPECT_EQ(watch.changed, 0);
    }
    PersistentData<std::string> name("Name", "a", nullptr);
    EXPECT_EQ(name.mergeType(), MergeType::Greater);
    // This overload is given no rule and uses the one stored in the value. That starts as Greater,
    // so the true passed here is what lets \"b\" in.
    MergeValue(name, std::string("b"), true);
    EXPECT_EQ(name.Content(), "b");
}

TEST(CloudMergeTest, EveryValueTypeTakesADownloadedValueConvertedToItsOwnType) {
    FakeModule module;
    auto& coins = module.Add<int>("Coins", 5);
    auto& unlocked = module.Add<bool>("Unlocked", false);
    auto& time = module.Add<int64_t>("Time", 1);
    auto& name = module.Add<std::string>("Name", "old");
    auto& volume = module.Add<float>("Volume", 0.5f);
    auto& shop = module.AddParent("Shop");
    auto& level = module.AddChild<int>(shop, "Level", 1);
    Watch<int> coinsWatch(coins);
    Watch<int> levelWatch(level);

    // The downloaded types differ from the stored ones on purpose: a 64-bit 42 goes into an int,
    // the text True into a bool, the number 12 into a string and the text 3 into a nested int.
    CloudMerge::MergeData(Download({{"Coins", int64_t{42}},
                                    {"Unlocked", "True"},
                                    {"Time", int32_t{7}},
                                    {"Name", int32_t{12}},
                                    {"Volume", int32_t{1}},
                                    {"Shop", Dict({{"Level", "3"}})}}),
                          module);
    EXPECT_EQ(coins.Content(), 42);
    EXPECT_TRUE(unlocked.Content());
    EXPECT_EQ(time.Content(), 7);
    EXPECT_EQ(name.Content(), "12");
    EXPECT_FLOAT_EQ(volume.Content(), 1.0f);
    EXPECT_EQ(level.Content(), 3);
    EXPECT_EQ(coinsWatch.merged, 1);
    EXPECT_EQ(levelWatch.merged, 1);
    EXPECT_EQ(coinsWatch.changed, 0);
    EXPECT_TRUE(module.stash.empty());
}

TEST(CloudMergeTest, AValueThatDoesNotConvertIsLeftOutOfTheMerge) {
    // In each case the entry finds its node but cannot become an int. For example, 1 << 40 is
    // 1099511627776, beyond the int limit of 2147483647, and 12abc has text left over after the
    // number.
    const struct {
        const char* name;
        CloudValue value;
    } cases[] = {
        {"text", "lots"},
        {"dictionary", Dict({{"x", int32_t{1}}})},
        {"too big for an int", int64_t{1} << 40},
        {"not finite", std::numeric_limits<float>::infinity()},
        {"half a number", "12abc"},
    };
    for (const auto& c : cases) {
        FakeModule module;
        auto& coins = module.Add<int>("Coins", 5);
        Watch<int> watch(coins);
        CloudMerge::MergeData(Download({{"Coins", c.value}}), module);
        EXPECT_EQ(coins.Content(), 5) << c.name;
        // Unlike a refusal by rule, a failed conversion skips the merge event as well.
        EXPECT_EQ(watch.merged, 0) << c.name;
    }
    // An empty optional means that no conversion exists. Halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4. Text is stricter than numbers: \" 2.5 \" is trimmed and read as a
    // float but not as an int, and \"-17\" is no bool although the number 0 is one.
    const struct {
        CloudValue value;
        std::optional<bool> asBool;
        std::optional<float> asFloat;
        std::optional<int32_t> asInt;
    } conversions[] = {
        {"false", false, std::nullopt, std::nullopt},
        {" 2.5 ", std::nullopt, 2.5f, std::nullopt},
        {2.5f, true, 2.5f, 2},
        {3.5f, true, 3.5f, 4},
        {int32_t{0}, false, 0.0f, 0},
        {"-17", std::nullopt, -17.0f, -17},
        {"yes", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : conversions) {
        EXPECT_EQ(CloudMerge::ConvertTo<bool>(c.value), c.asBool);
        EXPECT_EQ(CloudMerge::ConvertTo<float>(c.value), c.asFloat);
        EXPECT_EQ(CloudMerge::ConvertTo<int32_t>(c.value), c.asInt);
    }
}

TEST(CloudMergeTest, EntriesNoNodeHoldsLandInTheStashUnderTheirJoinedLabels) {
    FakeModule module;
    auto& coins = module.Add<int>("Coins", 5);
    module.AddLoaded<int>("a_b", 9);
    // The stash already holds a value for a_d, and the download brings 4 for it. The earlier entry
    // wins.
    module.stash.emplace("a_d", CloudValue("kept"));
    Watch<int> watch(coins);

    // With no node called a, the merge goes into the dictionary and joins labels with an
    // underscore. a_b matches the loaded value and stays out of the stash, a_c is stashed, and two
    // levels down y becomes deep_x_y.
    CloudMerge::MergeData(Download({{"Gems", int32_t{3}},
                                    {"a", Dict({{"b", int32_t{1}}, {"c", int32_t{2}}, {"d", int32_t{4}}})},
                                    {"deep", Dict({{"x", Dict({{"y", true}})}})}}),
                          module);
    EXPECT_EQ(coins.Content(), 5);
    EXPECT_EQ(watch.merged, 0);
    const std::map<std::string, CloudValue, std::less<>> expected{
        {"Gems", int32_t{3}}, {"a_c", int32_t{2}}, {"a_d", "kept"}, {"deep_x_y", true}};
    EXPECT_EQ(module.stash, expected);
}

TEST(CloudMergeTest, ALoadedValueNobodyRequestedStillMergesAndParentsSkipUnknownChildren) {
    FakeModule module;
    auto& loaded = module.AddLoaded<int>("Old", 1);
    auto& shop = module.AddParent("Shop");
    auto& inner = module.AddParent("Inner", &shop);
    auto& deep = module.AddChild<std::string>(inner, "Deep", "x");
    module.AddPlain("Plain");
    Watch<int> loadedWatch(loaded);

    // Old has no top-level node and is found among the loaded values. Shop is a known parent, so
    // its entry Unknown is dropped instead of stashed, while Inner is followed down to Deep. Plain
    // is a known node too, so its 5 is not stashed either.
    CloudMerge::MergeData(
        Download({{"Old", int32_t{8}},
                  {"Shop", Dict({{"Unknown", int32_t{1}}, {"Inner", Dict({{"Deep", "y"}})}})},
                  {"Plain", int32_t{5}}}),
        module);
    EXPECT_EQ(loaded.Content(), 8);  // read with the rule every value gets when made: Greater
    EXPECT_EQ(loadedWatch.merged, 1);
    EXPECT_EQ(deep.Content(), "y");
    EXPECT_TRUE(module.stash.empty());

    // A parent given a plain value, and a value given a dictionary, take nothing.
    CloudMerge::MergeData(Download({{"Shop", int32_t{1}}, {"Old", Dict({})}}), module);
    EXPECT_EQ(loaded.Content(), 8);
    EXPECT_EQ(deep.Content(), "y");
}

TEST(CloudMergeTest, TheUploadSnapshotHasTheModulesNestedShapeInRegistryOrder) {
    FakeModule module;
    // Of the five top-level nodes the plain one leaves no entry, so the snapshot has four. The
    // nested nodes appear inside the dictionary of P.
    module.Add<int>("L1", 4);
    auto& parent = module.AddParent("P");
    module.AddChild<float>(parent, "L2", 0.25f);
    auto& inner = module.AddParent("Q", &parent);
    module.AddChild<bool>(inner, "V", true);
    module.AddPlain("Plain");
    module.Add<int64_t>("Big", int64_t{1} << 40);
    module.Add<std::string>("Name", "Eva");

    const CloudDictionary snapshot = CloudMerge::GetStoredData(module.Registry(), "");
    const CloudDictionary expected = Dict({{"L1", int32_t{4}},
                                           {"P", Dict({{"L2", 0.25f}, {"Q", Dict({{"V", true}})}})},
                                           {"Big", int64_t{1} << 40},
                                           {"Name", "Eva"}});
    EXPECT_EQ(snapshot, expected);
    ASSERT_EQ(snapshot.entries().size(), 4u);
    // P was the second node added, so index 1 checks the order and not just the content.
    EXPECT_EQ(snapshot.entries()[1].key, "P");

    // The snapshot merges back into the module it came from unchanged.
    CloudMerge::MergeData(CloudData{2, snapshot}, module);
    EXPECT_EQ(CloudMerge::GetStoredData(module.Registry(), ""), expected);
    // An empty stash shows that each snapshot entry found its way back to a node.
    EXPECT_TRUE(module.stash.empty());
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
