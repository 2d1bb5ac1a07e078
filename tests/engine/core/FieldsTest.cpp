/*
 * Reads JSON text into a struct through its declared field list, checks that values which do not
 * fit are refused with an error that names the place, and checks that writing keeps the declared
 * order. Sample declares each field once in DeclareFields, and both ReadRecord and WriteRecord
 * work from that list, so a changed name, range or position there changes what these tests expect.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {
namespace {

struct Sample {
    int8_t small = 0;
    uint16_t count = 0;
    float speed = 1.0f;
    std::vector<bool> switches;
    std::vector<int> values;
    float delay = 0.0f;
    int lives = 3;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("small", &Sample::small);
        f.Field("count", &Sample::count);
        f.Field("speed", &Sample::speed);
        f.Field("switches", &Sample::switches);
        f.Field("values", &Sample::values);
        // A range narrows what the type alone would take: 0 is accepted below and -0.5 is refused.
        f.Field("delay", &Sample::delay, kNotNegative);
        // Both ends belong to the range: 9 is read, while 0 and 10 are refused.
        f.Field("lives", &Sample::lives, FieldRange{1, 9});
    }
};

TEST(FieldsTest, ReadsRecordsAndRefusesWhatDoesNotFit) {
    Sample s;
    ReadRecord(s, Json::parse(R"({"small": -5, "count": 65535, "speed": 2.5, "switches": [true, false, true],
                                   "values": [1, 2], "delay": 0, "lives": 9})"),
               ReadContext{"sample.json", "obj", "", nullptr});
    EXPECT_EQ(s.small, -5);
    EXPECT_EQ(s.count, 65535);
    EXPECT_FLOAT_EQ(s.speed, 2.5f);
    EXPECT_EQ(s.switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s.lives, 9);

    struct Bad {
        const char* json;
        const char* field;
        // Null means that only the field name is compared, not the wording of the refusal.
        const char* reason = nullptr;
    };
    // Fitting must be judged before narrowing: stored blindly, 200 would become -56 in an int8_t
    // and 70000 would become 4464 in a uint16_t.
    const Bad cases[] = {
        {R"({"small": 200})", "small"},
        {R"({"count": -1})", "count"},
        {R"({"count": 70000})", "count"},
        {R"({"speed": 1e300})", "speed"},
        {R"({"speed": "fast"})", "speed"},
        {R"({"switches": [true, 1]})", "switches[1]"},
        {R"({"values": [1, 2.5]})", "values[1]"},
        {R"({"unknown": 1})", "unknown"},
        {R"({"delay": -0.5})", "delay", "expected at least 0, not -0.5"},
        {R"({"lives": 0})", "lives", "expected from 1 to 9, not 0"},
        {R"({"lives": 10})", "lives"},
    };
    for (const Bad& c : cases) {
        Sample t;
        try {
            ReadRecord(t, Json::parse(c.json), ReadContext{"sample.json", "obj", "", nullptr});
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file, "sample.json");
            EXPECT_EQ(e.object, "obj");
            // A bad list element is named with its index from zero, so [true, 1] is reported as
            // switches[1].
            EXPECT_EQ(e.field, c.field) << c.json;
            if (c.reason != nullptr) {
                EXPECT_EQ(e.reason, c.reason);
            }
        }
    }
}

TEST(FieldsTest, WritesInDeclarationOrder) {
    Sample s;
    s.values = {3};
    const Json j = WriteRecord(s);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) {
        keys.push_back(it.key());
    }
    // Sorted keys would start with "count", so this also shows that Json keeps insertion order.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"small", "count", "speed", "switches", "values", "delay", "lives"}));
}

}  // namespace
}  // namespace Zundrel::Engine
