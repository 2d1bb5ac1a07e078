/*
 * Tests GetIndexByProb, which draws an index with a chance proportional to its weight. The cases
 * cover the spread of many picks, lists with little or nothing to choose from, repeatability under
 * a seed, and negative weights.
 */
#include "foundation/interface/MathsTools.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace Zundrel::Data {
namespace {

TEST(MathsToolsTest, PicksInProportionToTheWeightsAndNeverAZeroWeight) {
    Engine::Random::InitState(11);
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    std::array<int, 3> counts{};
    for (int i = 0; i < 8000; ++i) {
        const int index = MathsTools::GetIndexByProb(weights);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++counts[static_cast<size_t>(index)];
    }
    EXPECT_EQ(counts[1], 0);
    // The weights sum to 4, so 8000 picks give about 2000 for index 0 and 6000 for index 2. Ratios
    // from 2.7 to 3.3 pass.
    EXPECT_NEAR(static_cast<double>(counts[2]) / counts[0], 3.0, 0.3);
}

TEST(MathsToolsTest, EdgeWeights) {
    Engine::Random::InitState(5);
    const float array[] = {0.5f};
    struct Case {
        std::vector<float> weights;
        int index;
    };
    // An empty list gives -1, but a list of zeros still gives index 0. In the last case the
    // leading zeros are passed over to reach index 2.
    for (const Case& c :
         {Case{{}, -1}, Case{{0.0f, 0.0f}, 0}, Case{{2.0f}, 0}, Case{{0.0f, 0.0f, 4.0f}, 2}}) {
        EXPECT_EQ(MathsTools::GetIndexByProb(c.weights), c.index) << c.weights.size() << " weights";
    }
    // A plain C array is accepted as well as a vector.
    EXPECT_EQ(MathsTools::GetIndexByProb(array), 0);
}

TEST(MathsToolsTest, ASeededSourceRepeatsThePicks) {
    const std::vector<float> weights{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<int> first;
    std::vector<int> second;
    Engine::Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        first.push_back(MathsTools::GetIndexByProb(weights));
    }
    Engine::Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        second.push_back(MathsTools::GetIndexByProb(weights));
    }
    EXPECT_EQ(first, second);
}

TEST(MathsToolsTest, NegativeWeightsThatLeaveNothingToPickAreLoggedNotIndexed) {
    Engine::CaptureSink log;
    EXPECT_EQ(MathsTools::GetIndexByProb(std::vector<float>{-1.0f, -2.0f}), -1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "GetIndexByProb"));
}

}  // namespace
}  // namespace Zundrel::Data
