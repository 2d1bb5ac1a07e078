#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace Zundrel::Engine::Crypto {
namespace {

TEST(SecureRandomTest, AlphanumericKeysUseOnlyTheAlphabetAndDiffer) {
    const Result<std::string> first = RandomAlphanumeric(32);
    const Result<std::string> second = RandomAlphanumeric(32);
    ASSERT_TRUE(first) << first.Error();
    ASSERT_TRUE(second) << second.Error();
    EXPECT_EQ(first.Value().size(), 32u);
    EXPECT_EQ(first.Value().find_first_not_of(kAlphanumeric), std::string::npos) << first.Value();
    EXPECT_NE(first.Value(), second.Value());
    EXPECT_EQ(RandomAlphanumeric(0).Value(), "");
    EXPECT_EQ(RandomBytes(0).Value().size(), 0u);
}

// A byte taken modulo 62 would favour the first 8 characters by a quarter; that shows far outside these
// bounds, while a fair source leaves them with a chance below one in a billion.
TEST(SecureRandomTest, EveryCharacterHasTheSameChance) {
    constexpr size_t kPerCharacter = 10000;
    const Result<std::string> text = RandomAlphanumeric(kPerCharacter * kAlphanumeric.size());
    ASSERT_TRUE(text) << text.Error();
    std::array<size_t, 256> counts{};
    for (const char c : text.Value()) {
        ++counts[static_cast<unsigned char>(c)];
    }
    for (const char c : kAlphanumeric) {
        const size_t count = counts[static_cast<unsigned char>(c)];
        EXPECT_GT(count, kPerCharacter - 600) << c;
        EXPECT_LT(count, kPerCharacter + 600) << c;
    }
}

}  // namespace
}  // namespace Zundrel::Engine::Crypto
