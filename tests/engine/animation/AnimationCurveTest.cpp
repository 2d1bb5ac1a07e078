/*
 * Checks AnimationCurve's evaluation between, on and outside its keys, and the reading of its keys
 * from JSON.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace Zundrel::Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndHoldsTheEndValuesOutsideTheKeys) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // The ease has flat ends and follows t*t*(3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625,
    // where a straight line would give 0.25.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&line, -1.0f, 0.0f}, {&line, 0.5f, 1.0f},      {&line, 1.0f, 2.0f}, {&line, 3.0f, 4.0f},
        {&ease, 0.5f, 0.5f},  {&ease, 0.25f, 0.15625f}, {&ease, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
    }
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
    // A single key at time 1 gives its value 7 at time 0 too. The extra parentheses keep the macro
    // from splitting the braces at their commas.
    EXPECT_EQ((AnimationCurve{{{1.0f, 7.0f, 0.0f, 0.0f}}}).Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurveTest, ReadsItsKeysFromData) {
    AnimationCurve curve;
    ReadRecord(curve,
               Json::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3, "inTangent": 2}]})"),
               ReadContext{"curve.json", "o", "", nullptr});
    ASSERT_EQ(curve.keys.size(), 2u);
    EXPECT_EQ(curve.keys[1].inTangent, 2.0f);
    // A misspelled field name is an error, not a key silently left at its defaults.
    EXPECT_THROW(ReadRecord(curve, Json::parse(R"({"keys": [{"tyme": 0}]})"),
                            ReadContext{"curve.json", "o", "", nullptr}),
                 LoadError);
}

}  // namespace
}  // namespace Zundrel::Engine
