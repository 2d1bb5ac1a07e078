/*
 * Tests Shuffle through the random source it shares with the engine: how far it advances that
 * source, whether a seed repeats an order, whether the orders come out evenly, and which element
 * types it accepts. The source is global state, so each test seeds it before shuffling.
 */
#include "foundation/interface/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace Zundrel::Utils::Extensions {
namespace {

// The engine source as it would be after these draws of Range(0, n) from `seed`.
std::mt19937_64 AfterDraws(uint64_t seed, const std::vector<int>& ranges) {
    // This reseeds the shared source, so the caller has to seed again before running the code it
    // compares with.
    Engine::Random::InitState(seed);
    for (const int n : ranges) {
        (void)Engine::Random::Range(0, n);
    }
    return Engine::Random::Engine();
}

TEST(ListExtensionsTest, DrawsOneNumberPerStepFromTheEnginesSource) {
    struct Case {
        size_t size;
        std::vector<int> draws;  // the ranges Fisher-Yates asks for
    };
    // A list of n elements takes n - 1 draws with shrinking ranges, so 5 elements ask for 5, 4, 3
    // and 2, and lists of 0 or 1 ask for none.
    for (const Case& c : {Case{0, {}}, Case{1, {}}, Case{2, {2}}, Case{5, {5, 4, 3, 2}}}) {
        std::vector<int> list(c.size);
        for (size_t i = 0; i < c.size; ++i) {
            list[i] = static_cast<int>(i);
        }
        const std::mt19937_64 expected = AfterDraws(99, c.draws);
        Engine::Random::InitState(99);
        Shuffle(list);
        // Comparing the whole generator state catches an extra or a missing draw, which the
        // shuffled list would not show.
        EXPECT_TRUE(Engine::Random::Engine() == expected) << c.size << " elements";
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < c.size; ++i) {
            EXPECT_EQ(sorted[i], static_cast<int>(i));
        }
    }
}

TEST(ListExtensionsTest, ASeededSourceGivesTheSameOrderAgain) {
    std::vector<std::string> a{"a", "b", "c", "d", "e", "f"};
    std::vector<std::string> b = a;
    Engine::Random::InitState(7);
    Shuffle(a);
    Engine::Random::InitState(7);
    Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST(ListExtensionsTest, EveryOrderOfThreeComesAboutEquallyOften) {
    Engine::Random::InitState(2024);
    std::map<std::array<int, 3>, int> seen;
    constexpr int kRuns = 6000;
    for (int run = 0; run < kRuns; ++run) {
        std::array<int, 3> list{0, 1, 2};
        Shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u) << "every permutation, the unchanged order included";
    for (const auto& [order, count] : seen) {
        // 6000 runs over 3! = 6 orders give 1000 expected for each, so counts from 850 to 1150
        // pass.
        EXPECT_NEAR(count, kRuns / 6, 150);
    }
}

TEST(ListExtensionsTest, WorksOnMoveOnlyAndBitPackedLists) {
    Engine::Random::InitState(3);
    std::vector<std::unique_ptr<int>> owned;
    for (int i = 0; i < 4; ++i) {
        owned.push_back(std::make_unique<int>(i));
    }
    // A unique_ptr cannot be copied, so this compiles only if elements are moved or swapped.
    Shuffle(owned);
    int sum = 0;
    for (const auto& p : owned) {
        ASSERT_NE(p, nullptr);
        sum += *p;
    }
    EXPECT_EQ(sum, 6);

    // std::vector<bool> hands out proxy objects instead of bool&, so a swap that binds plain
    // references would not compile here.
    std::vector<bool> flags{true, false, false, false, false};
    Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

}  // namespace
}  // namespace Zundrel::Utils::Extensions
