/*
 * Checks rotations by their effect, not by their raw numbers: Euler angles must survive a trip
 * through a quaternion, and LookRotation must turn forward onto the requested direction.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace Zundrel::Engine {
namespace {

TEST(MathTest, EulerRoundTripsAndMatchesAxes) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 180, 270}, {350, 5, 1}};
    for (const Vector3& e : cases) {
        const Quaternion q = Math::Euler(e);
        const Quaternion back = Math::Euler(Math::EulerAngles(q));
        // q and -q are the same rotation, so a dot product of either sign near 1 counts as a
        // match. Comparing angles would fail where different triples describe one turn.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    // Yaw 90 turns forward to the right.
    EXPECT_TRUE(Math::Approximately(Math::Euler({0, 90, 0}) * Math::kForward, Math::kRight));
}

TEST(MathTest, LookRotationFacesTheDirection) {
    // Includes straight up and down, where a vertical up vector gives no sideways axis.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0, -1, 0}};
    for (Vector3 d : dirs) {
        const Quaternion q = Math::LookRotation(d);
        EXPECT_TRUE(Math::Approximately(q * Math::kForward, glm::normalize(d), 1e-4f));
    }
    EXPECT_FLOAT_EQ(Math::Angle({1, 0, 0}, {0, 0, 1}), 90.0f);
}

}  // namespace
}  // namespace Zundrel::Engine
