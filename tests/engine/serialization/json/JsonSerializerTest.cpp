/*
 * Checks the JSON form of records that list their fields in DeclareFields: the exact text, the way
 * back, and the errors for bad input. SaveData and its Saved records cover fields that are
 * declared but left out of the text, while Settings covers the remaining field types and keeps its
 * dictionary. The error table feeds each text to both records, relying on unknown members being
 * ignored by default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/JsonSerializer.h"

namespace Zundrel::Engine {
namespace {

using ::testing::HasSubstr;

enum class MergeType : int { Local = 0, Server = 1, Greater = 2 };

// A saved value as the persistence modules write it.
struct SavedInt {
    std::string label;
    std::string prefix;
    std::string m_fullLabel;
    int m_storedValue = 0;
    // The default matters: since the field is not saved, this is the value found after loading,
    // whatever was held before.
    MergeType mergeType = MergeType::Greater;  // in memory only

    // Entries are matched against the names given to Field, so renaming mergeType there without
    // changing it here would put it into the saved text.
    static constexpr std::string_view kJsonSkip[] = {"mergeType"};
    template <class F>
    static void DeclareFields(F& f) {
        // One declaration serves both directions. The strings are the member names in the JSON and
        // the order of the calls is the order of the output, so a changed string means that older
        // text no longer fills the field.
        f.Field("label", &SavedInt::label);
        f.Field("prefix", &SavedInt::prefix);
        f.Field("m_fullLabel", &SavedInt::m_fullLabel);
        f.Field("m_storedValue", &SavedInt::m_storedValue);
        f.Field("mergeType", &SavedInt::mergeType);
    }
};

struct SavedBool {
    std::string m_fullLabel;
    bool m_storedValue = false;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("m_fullLabel", &SavedBool::m_fullLabel);
        f.Field("m_storedValue", &SavedBool::m_storedValue);
    }
    // Lets a test compare whole lists of SavedBool. SavedInt and SavedFloat have no such operator,
    // so their members are compared one at a time.
    bool operator==(const SavedBool&) const = default;
};

struct SavedFloat {
    std::string m_fullLabel;
    float m_storedValue = 0.0f;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("m_fullLabel", &SavedFloat::m_fullLabel);
        f.Field("m_storedValue", &SavedFloat::m_storedValue);
    }
};

// The module record: dictionaries are the in-memory registry, the lists are what is saved.
struct SaveData {
    std::map<std::string, int> storedData;
    std::vector<SavedInt> serializedStoredIntData;
    std::vector<SavedBool> serializedStoredBoolData;
    std::vector<int64_t> serializedStoredLongData;
    std::vector<std::string> serializedStoredStringData;
    std::vector<SavedFloat> serializedStoredFloatData;
    std::map<std::string, std::string> dataToMerge;

    // Leaves out both maps, storedData and dataToMerge, although they are declared below. They
    // come back empty after loading.
    static constexpr bool kJsonSkipsDictionaries = true;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("storedData", &SaveData::storedData);
        f.Field("serializedStoredIntData", &SaveData::serializedStoredIntData);
        f.Field("serializedStoredBoolData", &SaveData::serializedStoredBoolData);
        f.Field("serializedStoredLongData", &SaveData::serializedStoredLongData);
        f.Field("serializedStoredStringData", &SaveData::serializedStoredStringData);
        f.Field("serializedStoredFloatData", &SaveData::serializedStoredFloatData);
        f.Field("dataToMerge", &SaveData::dataToMerge);
    }
};

// Everything else a record may hold; it keeps its dictionary.
struct Settings {
    // The narrow and unsigned types are there for the range checks: quality holds 0 to 255, offset
    // -32768 to 32767 and seed 0 to 4294967295.
    uint8_t quality = 1;
    int16_t offset = 0;
    uint32_t seed = 0;
    double volume = 0.5;
    // Being unset is a state of its own and must still be unset after a round trip, not turn into
    // an empty string.
    std::optional<std::string> language;
    std::map<std::string, float> mixer;
    std::vector<std::vector<int>> grid;
    Vector3 spawn{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("quality", &Settings::quality);
        f.Field("offset", &Settings::offset);
        f.Field("seed", &Settings::seed);
        f.Field("volume", &Settings::volume);
        f.Field("language", &Settings::language);
        f.Field("mixer", &Settings::mixer);
        f.Field("grid", &Settings::grid);
        f.Field("spawn", &Settings::spawn);
    }
};

// Fills the skipped parts too, both maps and merge types other than the default, so that a test
// can see they do not come back.
SaveData SampleSave() {
    SaveData save;
    save.storedData = {{"Coins", 1}};
    save.dataToMerge = {{"x", "y"}};
    save.serializedStoredIntData = {{"Coins", "", "Coins", 120, MergeType::Server},
                                    {"Keys", "Wallet_", "Wallet_Keys", -3, MergeType::Local}};
    save.serializedStoredBoolData = {{"Tutorial", true}, {"Muted", false}};
    // This is 2^53 + 1, the first positive whole number a double cannot hold. Passing through a
    // double would turn it into 9007199254740992.
    save.serializedStoredLongData = {9007199254740993LL};
    // Covers the text that needs care in JSON: a non-ASCII letter, quotes that must be escaped and
    // a newline.
    save.serializedStoredStringData = {"héllo \"quoted\"\n"};
    save.serializedStoredFloatData = {{"Volume", 0.1f}, {"Gain", 1.0f}};
    return save;
}

TEST(JsonSerializerTest, WritesDeclaredFieldsInOrderWithFourSpacesAndSkipsWhatTheRecordSays) {
    SaveData save;
    // Set only to show that it is missing from the expected text, as is the merge type in the next
    // line.
    save.storedData = {{"Coins", 1}};
    save.serializedStoredIntData = {{"Coins", "", "Coins", 120, MergeType::Server}};
    save.serializedStoredFloatData = {{"Volume", 0.1f}};
    // A raw string keeps its line breaks and indentation, so reindenting these lines would make
    // the test fail.
    const std::string expected = R"({
    "serializedStoredIntData": [
        {
            "label": "Coins",
            "prefix": "",
            "m_fullLabel": "Coins",
            "m_storedValue": 120
        }
    ],
    "serializedStoredBoolData": [],
    "serializedStoredLongData": [],
    "serializedStoredStringData": [],
    "serializedStoredFloatData": [
        {
            "m_fullLabel": "Volume",
            "m_storedValue": 0.1
        }
    ]
})";
    EXPECT_EQ(ToJson(save), expected);
    // With the second argument false the text is compact, on a single line.
    EXPECT_EQ(ToJson(save, false).find('\n'), std::string::npos);
}

TEST(JsonSerializerTest, RoundTripsRecordsAndLeavesSkippedFieldsAtTheirDefaults) {
    const SaveData save = SampleSave();
    const Result<SaveData> back = FromJson<SaveData>(ToJson(save), "module.json");
    ASSERT_TRUE(back.Ok()) << back.Error();
    const SaveData& s = back.Value();
    ASSERT_EQ(s.serializedStoredIntData.size(), 2u);
    EXPECT_EQ(s.serializedStoredIntData[1].m_fullLabel, "Wallet_Keys");
    EXPECT_EQ(s.serializedStoredIntData[1].m_storedValue, -3);
    // The sample holds Server here, so finding Greater proves that the value came from the default
    // member initializer and not from the text.
    EXPECT_EQ(s.serializedStoredIntData[0].mergeType, MergeType::Greater) << "not saved: the default";
    EXPECT_EQ(s.serializedStoredBoolData, save.serializedStoredBoolData);
    EXPECT_EQ(s.serializedStoredLongData, save.serializedStoredLongData) << "beyond a double's whole numbers";
    EXPECT_EQ(s.serializedStoredStringData, save.serializedStoredStringData);
    EXPECT_EQ(s.serializedStoredFloatData[0].m_storedValue, 0.1f);
    EXPECT_TRUE(s.storedData.empty());
    EXPECT_TRUE(s.dataToMerge.empty());

    Settings settings;
    settings.quality = 2;
    // Does not fit in 8 bits, so it needs the full width of the int16_t. The seed below likewise
    // exceeds the largest int32, 2147483647, and would turn negative if it were read as signed.
    settings.offset = -300;
    settings.seed = 4000000000u;
    // 0.1 has no exact binary form, so the exact comparison below holds only if enough digits are
    // written to find the same double again.
    settings.volume = 0.1;
    settings.language = "Spanish";
    settings.mixer = {{"Music", -80.0f}, {"SFX", 0.3f}};
    // The empty row in the middle must keep its place; dropping it would move {3} to index 1.
    settings.grid = {{1, 2}, {}, {3}};
    settings.spawn = {1.5f, -2.0f, 0.25f};
    const Result<Settings> read = FromJson<Settings>(ToJson(settings));
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().quality, 2);
    EXPECT_EQ(read.Value().offset, -300);
    EXPECT_EQ(read.Value().seed, 4000000000u);
    EXPECT_EQ(read.Value().volume, 0.1);
    EXPECT_EQ(read.Value().language, "Spanish");
    EXPECT_EQ(read.Value().mixer, settings.mixer) << "a record that does not skip dictionaries keeps them";
    EXPECT_EQ(read.Value().grid, settings.grid);
    EXPECT_EQ(read.Value().spawn, settings.spawn);

    Settings empty;
    const Result<Settings> none = FromJson<Settings>(ToJson(empty));
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(none.Value().language.has_value());
}

TEST(JsonSerializerTest, FloatsAreWrittenShortAndReadBackExactly) {
    // Awkward values for short output: 1/3 has no finite decimal form, 16777217 is 2^24 + 1 and
    // already rounds to 16777216 as a float, 3.4028235e38 is the largest float, and 1e-45 rounds
    // to the smallest denormal.
    for (float value : {0.1f, 1.0f / 3.0f, 16777217.0f, -0.0f, 3.4028235e38f, 1e-45f, 123.456f}) {
        SaveData save;
        save.serializedStoredFloatData = {{"v", value}};
        const std::string text = ToJson(save, false);
        const Result<SaveData> back = FromJson<SaveData>(text);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value().serializedStoredFloatData[0].m_storedValue, value) << text;
    }
    SaveData tenth;
    tenth.serializedStoredFloatData = {{"v", 0.1f}};
    // Widened to a double, 0.1f would print as 0.10000000149011612. The closing brace in the
    // pattern makes sure that no digits follow the 0.1.
    EXPECT_THAT(ToJson(tenth, false), HasSubstr("\"m_storedValue\":0.1}"));
}

TEST(JsonSerializerTest, UnknownMembersAreDroppedUnlessAskedToRefuseThem) {
    // Both levels hold a member the records do not declare, `addedLater` in the list element and
    // `version` in the outer object. The strict read below must give the full path of the inner
    // one, index included.
    const std::string text =
        R"({ "serializedStoredIntData": [ { "label": "a", "addedLater": 1 } ], "version": 2 })";
    const Result<SaveData> lenient = FromJson<SaveData>(text);
    ASSERT_TRUE(lenient.Ok()) << lenient.Error();
    EXPECT_EQ(lenient.Value().serializedStoredIntData[0].label, "a");
    const Result<SaveData> strict = FromJson<SaveData>(text, "module.json", JsonReadOptions{false});
    ASSERT_FALSE(strict.Ok());
    EXPECT_THAT(strict.Error(),
                HasSubstr("module.json: field 'serializedStoredIntData[0].addedLater': unknown field"));
}

// One row of the table. The label becomes part of the test's name, so it must be unique and use
// only letters, digits and underscores; `error` is a piece of the expected message.
struct BadJson {
    const char* label;
    const char* text;
    const char* error;
};

class JsonSerializerErrorTest : public ::testing::TestWithParam<BadJson> {};

TEST_P(JsonSerializerErrorTest, IsRefusedNamingWhatFailed) {
    const BadJson& c = GetParam();
    const Result<Settings> settings = FromJson<Settings>(c.text, "settings.json");
    // A row aimed at SaveData passes Settings, which drops the unknown list, and so the message
    // comes from here. The error of Settings is preferred when both refuse, so such a row must not
    // contain anything Settings would reject.
    const Result<SaveData> save = FromJson<SaveData>(c.text, "settings.json");
    // Each input is bad for one of the two records at least; the first that refuses it must say why.
    const std::string error = !settings.Ok() ? settings.Error() : save.Error();
    ASSERT_FALSE(settings.Ok() && save.Ok()) << c.label;
    EXPECT_THAT(error, HasSubstr(c.error)) << c.label;
}

// Several rows sit at a limit. 1e400 is too large for a double and already fails as malformed
// JSON, while 1e300 fits a double but not the float in `mixer`, so it fails at the field. 256 is
// one above the largest byte. 18446744073709551615 is 2^64 - 1, which must be reported as too
// large and not wrap to a small or negative number.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, JsonSerializerErrorTest,
    ::testing::Values(
        BadJson{"malformed", R"({ "quality": 1, )", "settings.json: malformed JSON"},
        BadJson{"number_beyond_any_double", R"({ "quality": 1e400 })", "settings.json: malformed JSON"},
        BadJson{"empty", "", "malformed JSON"},
        BadJson{"not_an_object", R"([1, 2])", "expected an object of fields"},
        BadJson{"text_for_number", R"({ "quality": "high" })", "field 'quality': expected a whole number"},
        BadJson{"fraction_for_whole", R"({ "offset": 1.5 })", "field 'offset': expected a whole number"},
        BadJson{"too_big_for_byte", R"({ "quality": 256 })",
                "field 'quality': 256 is out of range (0 to 255)"},
        BadJson{"negative_unsigned", R"({ "seed": -1 })",
                "field 'seed': -1 is out of range (0 to 4294967295)"},
        BadJson{"too_small_for_short", R"({ "offset": -40000 })", "field 'offset': -40000 is out of range"},
        BadJson{"huge_unsigned", R"({ "seed": 18446744073709551615 })", "is out of range (0 to 4294967295)"},
        BadJson{"float_overflow", R"({ "mixer": { "Music": 1e300 } })",
                "field 'mixer.Music': 1e+300 is out of range"},
        BadJson{"wrong_in_nested_list", R"({ "grid": [ [1], [2, "x"] ] })",
                "field 'grid[1][1]': expected a whole number"},
        BadJson{"wrong_in_record_list",
                R"({ "serializedStoredIntData": [ { "label": "a" }, { "m_storedValue": true } ] })",
                "field 'serializedStoredIntData[1].m_storedValue': expected a whole number"},
        BadJson{"int_out_of_range_in_record",
                R"({ "serializedStoredIntData": [ { "m_storedValue": 3000000000 } ] })",
                "field 'serializedStoredIntData[0].m_storedValue': 3000000000 is out of range"},
        BadJson{"list_for_record", R"({ "serializedStoredIntData": [ [] ] })",
                "expected an object of fields"},
        BadJson{"short_vector", R"({ "spawn": [1, 2] })", "field 'spawn': expected a list of 3 numbers"},
        BadJson{"bool_as_text", R"({ "serializedStoredBoolData": [ { "m_storedValue": "true" } ] })",
                "field 'serializedStoredBoolData[0].m_storedValue': expected true or false"},
        BadJson{"null_for_list", R"({ "grid": null })", "field 'grid': expected a list"}),
    [](const ::testing::TestParamInfo<BadJson>& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace Zundrel::Engine
