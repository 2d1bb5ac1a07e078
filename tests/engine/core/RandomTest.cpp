/*
 * Checks that the ambient random source is separate from the game's: drawing from it must not
 * shift the seeded game sequence, yet InitState must seed both. GameDraws provides the undisturbed
 * sequence for comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace Zundrel::Engine {
namespace {

std::vector<int> GameDraws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(Random::Range(0, 1000));
    }
    return draws;
}

TEST(RandomTest, AmbientDrawsLeaveTheGamesSeededSequenceAsItWas) {
    Random::InitState(5);
    const std::vector<int> alone = GameDraws(20);

    Random::InitState(5);
    std::vector<int> mixed;
    for (int i = 0; i < 20; ++i) {
        mixed.push_back(Random::Range(0, 1000));
        // Both the integer and the float form are drawn between game draws, so a shared state
        // would change the next game value.
        Random::AmbientRange(0, 10);
        Random::AmbientRange(0.5f, 1.5f);
    }
    EXPECT_EQ(mixed, alone);

    Random::InitState(5);
    std::vector<int> ambient;
    for (int i = 0; i < 20; ++i) {
        ambient.push_back(Random::AmbientRange(0, 1000));
    }
    EXPECT_NE(ambient, alone) << "a source of its own, not a copy of the game's";
    Random::InitState(5);
    for (int i = 0; i < 20; ++i) {
        // The same seed must repeat the ambient draws value for value.
        EXPECT_EQ(Random::AmbientRange(0, 1000), ambient[static_cast<size_t>(i)]) << "seeded with the game";
    }
}

}  // namespace
}  // namespace Zundrel::Engine
