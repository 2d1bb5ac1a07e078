/*
 * Checks rays, shape casts and overlaps against colliders placed so that expected distances can be
 * worked out by hand. One group of tests is parameterised and repeats the same checks on a box,
 * sphere, capsule and mesh that share a front plane; the others cover order, starting inside,
 * layers, triangles and parented bodies. Most queries run with no step before them, so they also
 * depend on the physics world picking up changes made since the last sync. The exceptions are
 * objects marked static, whose moves need a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

constexpr int kTargetLayer = 8;

// The order matters: KindName uses the value as an index into its table.
enum class Kind { Box, Sphere, Capsule, Mesh };

// Makes a collider of `kind` whose surface facing the origin is the plane z = 4.5, 1 unit wide.
Collider& MakeTarget(SceneObject& o, Kind kind) {
    // The target's centre is at z = 5, so default shapes reaching 0.5 from their centre, and mesh
    // vertices at local z = -0.5, put the front at 4.5.
    switch (kind) {
        case Kind::Box:
            return o.AddComponent<BoxCollider>();
        case Kind::Sphere:
            return o.AddComponent<SphereCollider>();
        case Kind::Capsule: {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.direction = Axis::X;  // lying across the ray, so its front is a line at z = 4.5
            return c;
        }
        case Kind::Mesh: {
            // Filled in before it joins the world: an empty mesh would be refused.
            o.SetActive(false);
            auto& m = o.AddComponent<MeshCollider>();
            m.vertices = {{-1, -1, -0.5f}, {1, -1, -0.5f}, {1, 1, -0.5f}, {-1, 1, -0.5f}};
            // The edges from vertex 0, (2,0,0) and (2,2,0), have a cross product along +z, yet the
            // tests expect a hit normal of -z, facing the ray's start.
            m.triangles = {0, 1, 2, 0, 2, 3};
            o.SetActive(true);
            return m;
        }
    }
    // Reached only by a value outside the enum; it gives every path a return value.
    return o.AddComponent<BoxCollider>();
}

class PhysicsQueryKindTest : public PhysicsFixture, public ::testing::WithParamInterface<Kind> {
protected:
    Collider& Target(bool trigger = false) {
        SceneObject& o = Object("Target", {0.0f, 0.0f, 5.0f});
        o.SetLayer(kTargetLayer);
        Collider& c = MakeTarget(o, GetParam());
        c.isTrigger = trigger;
        // Brings the layer and trigger flag, set after the object was created, into the physics
        // world before the first query.
        physics.SyncTransforms();
        return c;
    }
};

TEST_P(PhysicsQueryKindTest, RayAndSphereCastMeetTheFrontSurface) {
    Collider& target = Target();
    const RaycastHit ray = physics.Raycast({0, 0, 0}, {0, 0, 3});  // direction need not be unit length
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray.collider, &target);
    EXPECT_EQ(ray.rigidbody, nullptr);
    // Distance is in world units, not multiples of the direction: with a length of 3 the result is
    // still 4.5, not 1.5.
    EXPECT_NEAR(ray.distance, 4.5f, 1e-3f);
    EXPECT_TRUE(Math::Approximately(ray.point, {0, 0, 4.5f}, 1e-3f));
    EXPECT_TRUE(Math::Approximately(ray.normal, {0, 0, -1}, 1e-3f));
    EXPECT_EQ(ray.transform(), &target.transform());

    // The distance is how far the centre travels until the surfaces touch, 4.5 - 0.25 = 4.25,
    // while the point lies on the target at 4.5.
    const RaycastHit sphere = physics.SphereCast({0, 0, 0}, 0.25f, {0, 0, 1});
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere.collider, &target);
    EXPECT_NEAR(sphere.distance, 4.25f, 5e-3f);
    EXPECT_NEAR(sphere.point.z, 4.5f, 5e-3f);
    EXPECT_NEAR(sphere.normal.z, -1.0f, 1e-2f);

    // The capsule lies along x, across its path, so its front is also one radius ahead and the
    // distance is the same 4.25.
    const RaycastHit capsule = physics.CapsuleCast({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.25f, {0, 0, 1});
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule.collider, &target);
    EXPECT_NEAR(capsule.distance, 4.25f, 5e-3f);

    // The limits fall just short of the hits found above: 4.4 against 4.5, and 4.2 against 4.25.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f)) << "too short";
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 4.2f)) << "too short";
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, -1})) << "behind";
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0})) << "no direction";
}

TEST_P(PhysicsQueryKindTest, LayerMaskAndTriggerInteractionDecideWhatIsSeen) {
    struct Case {
        bool trigger;
        uint32_t mask;
        QueryTriggerInteraction triggers;
        // Copied to queriesHitTriggers. It decides only under UseGlobal; Ignore and Collide
        // override it, as the last trigger rows show.
        bool globalHitsTriggers;
        bool hit;
    };
    const uint32_t target = 1u << kTargetLayer;
    // Solid colliders are hit even with Ignore, since that mode concerns triggers alone. A mask
    // without the target's layer wins over any trigger mode.
    const Case cases[] = {
        {false, kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, true},
        {false, target, QueryTriggerInteraction::Ignore, true, true},
        {false, ~target, QueryTriggerInteraction::UseGlobal, true, false},
        {false, 0u, QueryTriggerInteraction::Collide, true, false},
        {true, target, QueryTriggerInteraction::UseGlobal, true, true},
        {true, target, QueryTriggerInteraction::UseGlobal, false, false},
        {true, target, QueryTriggerInteraction::Ignore, true, false},
        {true, target, QueryTriggerInteraction::Collide, false, true},
        {true, ~target, QueryTriggerInteraction::Collide, true, false},
    };
    // One collider serves all rows. Its trigger flag changes between queries with no explicit
    // sync, so each query has to pick up the current value.
    Collider& c = Target();
    for (const Case& k : cases) {
        c.isTrigger = k.trigger;
        physics.queriesHitTriggers = k.globalHitsTriggers;
        const std::string label = "trigger " + std::to_string(k.trigger) + " mask " + std::to_string(k.mask) +
                                  " mode " + std::to_string(static_cast<int>(k.triggers)) + " global " +
                                  std::to_string(k.globalHitsTriggers);
        EXPECT_EQ(
            static_cast<bool>(physics.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, k.mask, k.triggers)),
            k.hit)
            << "ray, " << label;
        EXPECT_EQ(
            static_cast<bool>(physics.SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, 10.0f, k.mask, k.triggers)),
            k.hit)
            << "sphere, " << label;
        // The sphere reaches z = 4.7, past the front at 4.5, so with the right mask and mode it
        // touches all four kinds.
        const auto overlaps = physics.OverlapSphere({0, 0, 4.2f}, 0.5f, k.mask, k.triggers);
        EXPECT_EQ(overlaps.size(), k.hit ? 1u : 0u) << "overlap, " << label;
    }
}

TEST_P(PhysicsQueryKindTest, ScaleAndMovesAreSeenWithoutAStep) {
    Collider& c = Target();
    SceneObject& o = c.gameObject();
    // The half depth doubles from 0.5 to 1, hence 5 - 1 = 4; after the move it is 8 - 1 = 7.
    o.transform().SetLocalScale({2.0f, 2.0f, 2.0f});  // front moves to z = 4
    RaycastHit hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.0f, 2e-3f);
    o.transform().SetPosition({0, 0, 8});  // front at z = 7
    hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 7.0f, 2e-3f);
    // No step or sync follows; the very next query must already miss the collider, and find it
    // again once it is enabled.
    c.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}));
    c.SetEnabled(true);
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}));
    o.SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}));
}

// Names the test instances. GoogleTest accepts only unique names made of letters, digits and
// underscores.
std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
    static const char* const kNames[] = {"Box", "Sphere", "Capsule", "Mesh"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsQueryKindTest,
                         ::testing::Values(Kind::Box, Kind::Sphere, Kind::Capsule, Kind::Mesh), KindName);

using PhysicsQueryTest = PhysicsFixture;

TEST_F(PhysicsQueryTest, NearestHitWinsAndRaycastAllListsEachColliderNearestFirst) {
    // Created out of order on purpose: the front faces are at 8.5, 2.5 and 5.5, so a list in order
    // of creation would fail the checks below.
    SceneObject& far = Box("Far", {0, 0, 9}, {1, 1, 1});
    SceneObject& volume = Box("Volume", {0, 0, 3}, {1, 1, 1}, true);
    SceneObject& near = Box("Near", {0, 0, 6}, {1, 1, 1});
    const RaycastHit first =
        physics.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(first);
    EXPECT_EQ(&first.collider->gameObject(), &near) << "a trigger in front does not block an ignoring ray";

    // No trigger mode is passed, so the trigger volume is listed too, unlike in the ray above.
    const auto all = physics.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0].collider->gameObject(), &volume);
    EXPECT_EQ(&all[1].collider->gameObject(), &near);
    EXPECT_EQ(&all[2].collider->gameObject(), &far);
    EXPECT_NEAR(all[2].distance, 8.5f, 1e-3f);

    RaycastHit two[2];
    // Three colliders lie on the ray but the array holds two. The result is the number written,
    // and the entries kept are the nearest ones.
    EXPECT_EQ(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, two), 2) << "a buffer takes what fits";
    EXPECT_EQ(&two[1].collider->gameObject(), &near);

    // The line passes the fronts at 2.5 and 5.5 and reports the nearer. The next one ends at z =
    // 2, before either, and the last has no length and so no direction.
    EXPECT_EQ(&physics.Linecast({0, 0, 0}, {0, 0, 7}).collider->gameObject(), &volume);
    EXPECT_FALSE(physics.Linecast({0, 0, 0}, {0, 0, 2}));
    EXPECT_FALSE(physics.Linecast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(PhysicsQueryTest, CastsDoNotReportWhatTheyStartInside) {
    // The box spans -1 to 1 on each axis, so the casts begin wholly inside it; even the capsule's
    // top is at 0.5 + 0.3 = 0.8. They must not report its far wall on the way out.
    SceneObject& around = Box("Around", {0, 0, 0}, {2, 2, 2});
    SceneObject& ahead = Box("Ahead", {0, 0, 5}, {1, 1, 1});
    EXPECT_EQ(&physics.Raycast({0, 0, 0}, {0, 0, 1}).collider->gameObject(), &ahead);
    EXPECT_EQ(&physics.SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}).collider->gameObject(), &ahead);
    EXPECT_EQ(&physics.CapsuleCast({0, 0, 0}, {0, 0.5f, 0}, 0.3f, {0, 0, 1}).collider->gameObject(), &ahead);
    const auto inside = physics.OverlapSphere({0, 0, 0}, 0.1f);
    ASSERT_EQ(inside.size(), 1u) << "an overlap does see what holds it";
    EXPECT_EQ(&inside[0]->gameObject(), &around);
}

TEST_F(PhysicsQueryTest, UnlimitedRayIsPreciseFarAway) {
    Box("Wall", {0, 0, 400}, {10, 10, 1});
    const RaycastHit hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // Floats near 400 are about 0.00003 apart, so a tolerance of 0.001 is strict but within reach,
    // even though the ray has no length limit.
    EXPECT_NEAR(hit.distance, 399.5f, 1e-3f);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 1, 0}));
}

TEST_F(PhysicsQueryTest, OverlapSphereListsCollidersInTheOrderTheyJoined) {
    // B, A and C all come within 0.5 of the origin, inside the 0.75 radius. Being equally near and
    // not in alphabetical order, they can give the expected list only by the order they joined.
    Box("B", {1, 0, 0}, {1, 1, 1});
    Ball("A", {-1, 0, 0}, 0.5f);
    Box("C", {0, 0, 1}, {1, 1, 1}, true);
    Box("Out", {5, 0, 0}, {1, 1, 1});
    const auto found = physics.OverlapSphere({0, 0, 0}, 0.75f);
    std::vector<std::string> names;
    for (Collider* c : found) {
        names.push_back(c->gameObject().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "C"}));
    // The box's top is at y = 0.5. The first sphere reaches down to 0.4 and touches it, the second
    // only to 0.8.
    EXPECT_TRUE(physics.CheckSphere({5, 0.7f, 0}, 0.3f));
    EXPECT_FALSE(physics.CheckSphere({5, 1.1f, 0}, 0.3f));
}

TEST_F(PhysicsQueryTest, MeshHitReportsTheTriangleOfTheFile) {
    SceneObject& o = Object("Ramp", {0, 0, 0});
    // Kept inactive until its data is complete, as in MakeTarget.
    o.SetActive(false);
    auto& mesh = o.AddComponent<MeshCollider>();
    // Triangle 0 is degenerate and dropped; the hit must still name triangle 2 of the data.
    mesh.vertices = {{0, 0, 5}, {1, 0, 5}, {-1, -1, 5}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 5}};
    // The last two triangles split a square along the line y = x. The point (0.5, -0.2) lies below
    // it, in triangle 1, and (-0.5, 0.2) above it, in triangle 2. Numbering after the drop would
    // give 0 and 1.
    mesh.triangles = {0, 0, 1, 2, 3, 4, 2, 4, 5};
    o.SetActive(true);
    const RaycastHit lower = physics.Raycast({0.5f, -0.2f, 0}, {0, 0, 1});
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower.triangleIndex, 1);
    const RaycastHit upper = physics.Raycast({-0.5f, 0.2f, 0}, {0, 0, 1});
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper.triangleIndex, 2);
}

TEST_F(PhysicsQueryTest, HitOnAChildOfABodyNamesTheChildAndTheBody) {
    SceneObject& crate = Object("Crate", {0, 0, 5});
    Rigidbody& rb = Body(crate, true);
    crate.AddComponent<BoxCollider>();
    // At y = 2 the knob's sphere starts at 1.5, above the crate's top at 0.5, so each ray below
    // meets just one of the two colliders.
    SceneObject& handle = Object("Handle", {0, 2, 5}, &crate);
    handle.SetLayer(kTargetLayer);
    auto& knob = handle.AddComponent<SphereCollider>();
    physics.SyncTransforms();

    const RaycastHit body = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(body);
    EXPECT_EQ(&body.collider->gameObject(), &crate);
    EXPECT_EQ(body.rigidbody, &rb);
    EXPECT_EQ(body.transform(), &crate.transform());

    const RaycastHit child = physics.Raycast({0, 2, 0}, {0, 0, 1});
    ASSERT_TRUE(child);
    EXPECT_EQ(child.collider, &knob);
    EXPECT_EQ(child.rigidbody, &rb);
    EXPECT_EQ(knob.attachedRigidbody(), &rb);
    EXPECT_EQ(child.transform(), &crate.transform()) << "the body's transform, as selection expects";
    EXPECT_NEAR(child.distance, 4.5f, 1e-3f);

    EXPECT_FALSE(physics.Raycast({0, 2, 0}, {0, 0, 1}, kInfiniteDistance, ~(1u << kTargetLayer)))
        << "the child's own layer counts";
    // The same mask still sees the crate, whose layer was not changed, so a body's colliders are
    // filtered one by one.
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, ~(1u << kTargetLayer)));
}

TEST_F(PhysicsQueryTest, LayerChangesAndStaticMovesAreSeen) {
    SceneObject& wall = Box("Wall", {0, 0, 5}, {1, 1, 1});
    const uint32_t notTarget = ~(1u << kTargetLayer);
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, notTarget));
    wall.SetLayer(kTargetLayer);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, notTarget));

    // Objects marked static are not looked at before each query, only at each step.
    wall.isStatic = true;
    // Settles the wall at z = 5 as a static object before it moves; the next ray must still find
    // the old front at 4.5.
    physics.SyncTransforms();
    wall.transform().SetPosition({0, 0, 8});
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1}).distance, 4.5f, 1e-3f);
    // The step picks up the static move, and the front is then at 8 - 0.5 = 7.5.
    Steps(1);
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1}).distance, 7.5f, 1e-3f);
}

// Colliders keep their pose between steps while nothing above them changed; every kind of change
// above a settled one must still reach it. A ray along +z through the box meets its near face (turns
// are quarter turns, so the box stays lined up with the axes).
TEST_F(PhysicsQueryTest, ASettledColliderFollowsEveryChangeAboveIt) {
    SceneObject& top = Object("Top", {0, 0, 0});
    SceneObject& middle = Object("Middle", {0, 0, 0}, &top);
    SceneObject& other = Object("Other", {0, 0, 2});
    SceneObject& leaf = Object("Leaf", {0, 0, 5}, &middle);
    // Static, so the pose is refreshed by steps, which is the path under test here.
    leaf.isStatic = true;
    auto& box = leaf.AddComponent<BoxCollider>();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up, each starting from the state the last one left, so their order matters.
    // The first changes nothing and shows that the settled pose is right to begin with.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the top moves",
         [&] {
             top.transform().SetPosition({0, 0, 1});
         }},
        {"the middle turns",
         [&] {
             middle.transform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"the middle grows",
         [&] {
             middle.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
         }},
        {"the centre moves",
         [&] {
             box.center = {0, 0, -0.5f};
         }},
        {"moved under another parent", [&] { leaf.transform().SetParent(&other.transform(), false); }},
        {"the new parent moves",
         [&] {
             other.transform().Translate({0, 0, 1});
         }},
        {"made a root", [&] { leaf.transform().SetParent(nullptr, false); }},
        {"the old parent moves",
         [&] {
             middle.transform().SetPosition({0, 0, 9});
         }},
    };
    for (const Change& change : changes) {
        // The first step lets the collider settle, so that the one after the change has a kept
        // pose to replace.
        Steps(1);
        change.apply();
        Steps(1);
        const Bounds expected = box.bounds();
        // The start is taken from the box's present bounds because the turn swings the leaf from
        // the z axis out along x, where a ray from a fixed point would miss it.
        const RaycastHit hit = physics.Raycast(expected.center - Vector3(0, 0, 20), {0, 0, 1});
        ASSERT_EQ(hit.collider, &box) << change.what;
        EXPECT_NEAR(hit.point.z, expected.min().z, 2e-3f) << change.what;
    }
}

TEST_F(PhysicsQueryTest, WorldHelpersReachThePhysicsWorldOrNothing) {
    Box("Wall", {0, 0, 3}, {1, 1, 1});
    EXPECT_TRUE(Physics::Raycast(world, {0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(Physics::OverlapSphere(world, {0, 0, 3}, 0.2f).size(), 1u);
    // No physics world was made for this one, so the helper has to report no hit instead of
    // failing.
    World empty;
    EXPECT_FALSE(Physics::Raycast(empty, {0, 0, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
