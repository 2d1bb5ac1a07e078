#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zundrel::Engine::Crypto {
namespace {

TEST(Base64Test, EncodesAndDecodesTheRfc4648Examples) {
    const std::vector<std::pair<std::string, std::string>> examples = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : examples) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        const Result<Bytes> decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(ToString(decoded.Value()), plain);
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryLengthRemainder) {
    Bytes all(256);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::byte>(255 - i);
    }
    for (size_t length = 0; length <= all.size(); ++length) {
        const std::span<const std::byte> part(all.data(), length);
        const std::string encoded = Base64Encode(part);
        ASSERT_EQ(encoded.size(), 4 * ((length + 2) / 3));
        const Result<Bytes> decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.Error();
        ASSERT_EQ(decoded.Value(), Bytes(part.begin(), part.end())) << "length " << length;
    }
}

TEST(Base64Test, SkipsWhiteSpace) {
    for (const std::string text : {"Zm9vYmFy\n", " Zm9v\r\nYmFy\t", "Zm9v\nYmFy\n"}) {
        const Result<Bytes> decoded = Base64Decode(text);
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(ToString(decoded.Value()), "foobar");
    }
}

TEST(Base64Test, RefusesMalformedText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Zm9", "multiple of 4"},
        {"Zm9vY", "multiple of 4"},
        {"Zg=", "multiple of 4"},
        {"=", "multiple of 4"},
        {"Zm9v!A==", "'!' at offset 4"},
        {"Zm9v-_==", "'-' at offset 4"},  // the URL-safe alphabet is another format
        {std::string("Zm\0v", 4), "byte 0x00 at offset 2"},
        {"Zm\xC3\xA9", "byte 0xC3 at offset 2"},
        {"Z===", "3 padding"},
        {"====", "4 padding"},
        {"Zg==Zg==", "after padding"},
        {"Zm=v", "after padding"},
        {"Zh==", "unused bits"},  // "Zg==" is the only encoding of "f"
        {"Zm9=", "unused bits"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const Result<Bytes> decoded = Base64Decode(text);
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.Error().find(expected), std::string::npos) << decoded.Error();
    }
}

}  // namespace
}  // namespace Zundrel::Engine::Crypto
