/*
 * Runs a cart along a square of rail points and checks its place after a known time at a known
 * speed, on an open rail and on a closed one. The fixture lays the points and steps the frame loop
 * in 0.1 s frames.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/rail/RailCart.h"

namespace Zundrel::Engine {
namespace {

// A square rail of 4 m sides, corners at (0,0,0), (4,0,0), (4,0,4), (0,0,4); 0.1 s frames.
class RailCartTest : public ::testing::Test {
protected:
    RailCartTest() {
        for (const Vector3 corner :
             {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4), Vector3(0, 0, 4)}) {
            SceneObject& point = world.CreateObject("Point");
            point.transform().SetPosition(corner);
            cart.points.emplace_back(&point);
        }
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            loop.Step(0.1f);
        }
    }
    Vector3 At() const { return cart.transform().position(); }

    World world;
    FrameLoop loop{world};
    // Both references point into the world, which is declared first and so outlives them.
    SceneObject& object = world.CreateObject("Cart");
    RailPathCart& cart = object.AddComponent<RailPathCart>();
};

TEST_F(RailCartTest, RidesAlongTheRailAtTheSpeedItIsGivenAndHoldsAtTheEndsOfAnOpenRail) {
    object.transform().SetPosition({9, 9, 9});
    Seconds(0.1f);
    EXPECT_EQ(At(), Vector3(0, 0, 0)) << "it starts on the first point and stands still at speed 0";
    cart.SetSpeed(2.0f);
    Seconds(3.0f);
    EXPECT_NEAR(glm::distance(At(), Vector3(4, 0, 2)), 0.0f, 1e-4f) << "6 m along: round the first corner";
    EXPECT_NEAR(glm::dot(object.transform().forward(), Vector3(0, 0, 1)), 1.0f, 1e-4f) << "facing its way";
    Seconds(10.0f);
    EXPECT_NEAR(glm::distance(At(), Vector3(0, 0, 4)), 0.0f, 1e-4f) << "held at the open rail's last point";
    cart.SetSpeed(-4.0f);
    // From the end at 12 m, 4 m back is the corner at 8 m. The surplus asked for at the end is not
    // stored: otherwise the cart would still be held there.
    Seconds(1.0f);
    EXPECT_NEAR(glm::distance(At(), Vector3(4, 0, 4)), 0.0f, 1e-4f) << "backwards";
}

TEST_F(RailCartTest, ALoopedRailClosesBackToItsFirstPointAndASpeedWrittenEachFrameIsFollowed) {
    cart.looped = true;
    cart.SetSpeed(4.0f);
    Seconds(4.5f);
    // The closed rail is 16 m round, so 18 m wraps to 2.
    EXPECT_NEAR(glm::distance(At(), Vector3(2, 0, 0)), 0.0f, 1e-4f) << "18 m: once round and 2 m on";
    for (int i = 0; i < 10; ++i) {
        cart.SetSpeed(cart.Speed() - 0.4f);  // slowing to a stop, as a tween writes it
        loop.Step(0.1f);
    }
    // The distance is counted within the current lap, 3.8 and not 19.8. Each new speed counts for
    // the frame right after it is written; a frame's lag would give 4.2.
    EXPECT_NEAR(cart.Travelled(), 3.8f, 1e-3f) << "2 m plus 0.1 s at 3.6, 3.2 ... 0 m/s";
    const Vector3 stopped = At();
    Seconds(1.0f);
    EXPECT_EQ(At(), stopped);
}

}  // namespace
}  // namespace Zundrel::Engine
