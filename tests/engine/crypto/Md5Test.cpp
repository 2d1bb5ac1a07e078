#include "engine/crypto/Md5.h"

#include "engine/crypto/Bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zundrel::Engine::Crypto {
namespace {

std::string HexDigest(std::string_view text) {
    const Result<Md5Digest> digest = Md5(AsBytes(text));
    EXPECT_TRUE(digest) << digest.Error();
    return digest ? ToHexUpper(digest.Value()) : std::string();
}

TEST(Md5Test, MatchesTheRfc1321TestSuite) {
    const std::vector<std::pair<std::string, std::string>> suite = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : suite) {
        EXPECT_EQ(HexDigest(text), digest) << text;
    }
}

TEST(Md5Test, DashedFormIsUpperCasePairsJoinedByDashes) {
    const Result<std::string> dashed = Md5DashedHex("abc");
    ASSERT_TRUE(dashed) << dashed.Error();
    EXPECT_EQ(dashed.Value(), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_EQ(dashed.Value().size(), 47u);
    EXPECT_EQ(Md5DashedHex("").Value(), "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E");
}

TEST(Md5Test, NonAsciiCharactersHashAsOneQuestionMarkEach) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain ascii ~", "plain ascii ~"},
        {"caf\xC3\xA9", "caf?"},             // é, two bytes
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // two CJK characters, three bytes each
        {"a\xF0\x9F\x98\x80z", "a?z"},       // one emoji, four bytes
        {"\xFF", "?"},                       // never valid in UTF-8
        {"x\xC3", "x?"},                     // cut-off sequence
        {"\xC0\xAF", "??"},                  // overlong '/': two stray bytes
        {"\xED\xA0\x80", "???"},             // an encoded surrogate is not a character
        {"\xE6\x97"
         "A",
         "??A"},  // broken sequence keeps the ASCII after it
    };
    for (const auto& [text, ascii] : cases) {
        EXPECT_EQ(ToAsciiWithQuestionMarks(text), ascii) << ascii;
    }
    // Digest of "caf?", from `printf 'caf?' | openssl md5`.
    EXPECT_EQ(Md5DashedHex("caf\xC3\xA9").Value(), "33-30-27-B1-48-FC-48-B3-49-4F-9B-89-5F-9C-85-7A");
}

}  // namespace
}  // namespace Zundrel::Engine::Crypto
