/*
 * Checks the device identifier against known MD5 digests, then checks that the value cached for
 * the run has the same format and matches the hash of the platform's device id.
 */
#include "foundation/utils/Identifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace Zundrel::Utils {
namespace {

TEST(IdentifierTest, IsTheMd5OfTheDeviceIdInUpperCaseHexWithoutDashes) {
    EXPECT_EQ(Identifier::FromDeviceId("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Identifier::FromDeviceId(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(IdentifierTest, IsComputedOnceAndStaysTheSameForTheRun) {
    const std::string& first = Identifier::unique();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
    }));
    EXPECT_EQ(first, Identifier::FromDeviceId(Identifier::PlatformDeviceId()));
    const std::string& again = Identifier::unique();
    // Comparing addresses shows that both calls hand out one string object, which equal text alone
    // would not prove.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again, first);
}

}  // namespace
}  // namespace Zundrel::Utils
