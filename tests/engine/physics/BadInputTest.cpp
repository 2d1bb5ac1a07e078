/*
 * Feeds physics transforms, sizes, queries and meshes that make no sense, and checks that each is
 * refused on its own while the rest of the world keeps working. A refused collider or body is
 * logged, leaves the simulation and comes back once its values are valid. The last two tests read
 * colliders back as world-space triangles and check which ones are kept and which way they face.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

using ::testing::ElementsAre;

using PhysicsBadInputTest = PhysicsFixture;

TEST_F(PhysicsBadInputTest, ATransformThatIsNotANumberTakesTheColliderOutUntilFixed) {
    CaptureSink capture;
    Floor();
    SceneObject& crate = Object("Crate", {0, 2, 0});
    Body(crate);
    crate.AddComponent<BoxCollider>();
    SceneObject& wall = Box("Wall", {0, 0.5f, 5}, {1, 1, 1});
    Steps(1);

    wall.transform().SetPosition({NAN, 0.5f, 5});
    Steps(1);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "BoxCollider on 'Wall' refused: its transform is not a number"));
    // The wall's near face would be at z = 4.5 on this ray. The crate is still close to y = 2,
    // well above the ray, so a miss means the wall is gone.
    EXPECT_FALSE(physics.Raycast({0, 0.5f, 0}, {0, 0, 1}));
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "the world keeps running";
    // 101 steps have run with the bad transform by now, so one error means the refusal is
    // remembered between steps.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << "logged once, not every step";

    wall.transform().SetPosition({0, 0.5f, 5});
    // No step runs after the position is mended; the query itself already sees the wall again.
    EXPECT_TRUE(physics.Raycast({0, 0.5f, 0}, {0, 0, 1})) << "back once it is a number again";

    crate.transform().SetPosition({0, INFINITY, 0});
    Steps(2);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Rigidbody on 'Crate' refused: its transform is not a number"));
    crate.transform().SetPosition({0, 2, 0});
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsBadInputTest, ShrinkingAColliderToNothingEndsItsContacts) {
    CaptureSink capture;
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& mover = Object("Mover", {0, 0, 0});
    Body(mover, true);
    mover.AddComponent<BoxCollider>();
    Listen(volume);
    Steps(1);
    // Drops what the first step recorded, so that the list below starts with the effect of the bad
    // size.
    events.clear();
    // One negative axis is enough to refuse the whole box. The overlap with the mover must then
    // end with an exit event, or listeners would go on believing the mover is inside.
    volume.GetComponent<BoxCollider>()->size = {2, -2, 2};
    Steps(1);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "BoxCollider on 'Volume' refused: size (2.000000, -2.000000"));
    EXPECT_THAT(events, ElementsAre("Volume:TriggerExit:Mover"));
    volume.GetComponent<BoxCollider>()->size = {2, 2, 2};
    Steps(1);
    // The list was not cleared in between, so it holds the earlier exit followed by the new enter.
    EXPECT_THAT(events, ElementsAre("Volume:TriggerExit:Mover", "Volume:TriggerEnter:Mover"));
}

TEST_F(PhysicsBadInputTest, NonsenseQueriesHitNothing) {
    Box("Wall", {0, 0, 5}, {1, 1, 1});
    EXPECT_FALSE(physics.Raycast({NAN, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, NAN, 1}));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, -0.5f, {0, 0, 1}));
    EXPECT_FALSE(physics.CapsuleCast({0, 0, 0}, {0, NAN, 0}, 0.5f, {0, 0, 1}));
    // The point lies at the wall's very centre, yet a radius of zero finds nothing.
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 5}, 0.0f).empty());
    // The same scene with sound arguments does hit, which shows that the misses above come from
    // the arguments.
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsBadInputTest, WorldTrianglesLeaveOutBrokenOnes) {
    SceneObject& o = Object("Mesh", {1, 0, 0});
    o.SetActive(false);
    auto& mesh = o.AddComponent<MeshCollider>();
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}};
    // Vertices 0, 1 and 3 sit at x = 0, 1 and 2 on one line, so their triangle has no area. Index
    // 9 is past the last vertex, 3, and the tenth index has no partners to form a triangle.
    mesh.triangles = {0, 2, 1, 0, 1, 3, 0, 1, 9, 1};  // good, degenerate, out of range, stray index
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    mesh.GetWorldTriangles(vertices, indices);
    EXPECT_THAT(indices, ElementsAre(0, 2, 1));
    // Local (1, 0, 0) plus the object's position (1, 0, 0) gives (2, 0, 0).
    EXPECT_TRUE(Math::Approximately(vertices[1], {2, 0, 0}));
    // Follows the kept order 0, 2, 1: (0, 0, 1) cross (1, 0, 0) is (0, 1, 0), pointing up. Had the
    // order been flipped, y would be -1.
    const Vector3 normal = glm::cross(vertices[2] - vertices[0], vertices[1] - vertices[0]);
    EXPECT_GT(normal.y, 0.0f) << "winding kept";
}

TEST_F(PhysicsBadInputTest, BoxTrianglesFaceOutwards) {
    SceneObject& o = Box("Crate", {0, 1, 0}, {2, 2, 2});
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    ASSERT_TRUE(o.GetComponent<BoxCollider>()->AppendWorldTriangles(vertices, indices));
    // Six faces of two triangles with three indices each.
    ASSERT_EQ(indices.size(), 36u);
    for (size_t t = 0; t < indices.size(); t += 3) {
        const Vector3 a = vertices[static_cast<size_t>(indices[t])];
        const Vector3 b = vertices[static_cast<size_t>(indices[t + 1])];
        const Vector3 c = vertices[static_cast<size_t>(indices[t + 2])];
        const Vector3 n = glm::cross(b - a, c - a);
        // The second vector runs from the box's centre (0, 1, 0) to the triangle's middle. A
        // positive dot product means the normal points the same way, out of the box.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - Vector3(0, 1, 0)), 0.0f) << "triangle " << t / 3;
    }
    // The centre (0, 1, 0) plus half the size, (1, 1, 1).
    EXPECT_TRUE(Math::Approximately(o.GetComponent<BoxCollider>()->bounds().max(), {1, 2, 1}));
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
