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
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("small", &Sample::small);
        f.Field("count", &Sample::count);
        f.Field("speed", &Sample::speed);
        f.Field("switches", &Sample::switches);
        f.Field("values", &Sample::values);
    }
};

TEST(FieldsTest, ReadsRecordsAndRefusesWhatDoesNotFit) {
    Sample s;
    ReadRecord(s, Json::parse(R"({"small": -5, "count": 65535, "speed": 2.5, "switches": [true, false, true],
                                   "values": [1, 2]})"),
               ReadContext{"sample.json", "obj", "", nullptr});
    EXPECT_EQ(s.small, -5);
    EXPECT_EQ(s.count, 65535);
    EXPECT_FLOAT_EQ(s.speed, 2.5f);
    EXPECT_EQ(s.switches, (std::vector<bool>{true, false, true}));

    struct Bad {
        const char* json;
        const char* field;
    };
    const Bad cases[] = {
        {R"({"small": 200})", "small"},           {R"({"count": -1})", "count"},
        {R"({"count": 70000})", "count"},         {R"({"speed": 1e300})", "speed"},
        {R"({"speed": "fast"})", "speed"},        {R"({"switches": [true, 1]})", "switches[1]"},
        {R"({"values": [1, 2.5]})", "values[1]"}, {R"({"unknown": 1})", "unknown"},
    };
    for (const Bad& c : cases) {
        Sample t;
        try {
            ReadRecord(t, Json::parse(c.json), ReadContext{"sample.json", "obj", "", nullptr});
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file, "sample.json");
            EXPECT_EQ(e.object, "obj");
            EXPECT_EQ(e.field, c.field) << c.json;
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
    EXPECT_EQ(keys, (std::vector<std::string>{"small", "count", "speed", "switches", "values"}));
}

}  // namespace
}  // namespace Zundrel::Engine
