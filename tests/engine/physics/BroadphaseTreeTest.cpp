/*
 * Checks that TreeBalancer keeps Bullet's bounding volume tree shallow without changing which
 * pairs overlap. The first test gives the same boxes to a plain and a balanced broadphase, calling
 * AfterInsert on the balanced one after each proxy is made, and compares pairs, depth and
 * structure; it then removes and adds proxies on the rebuilt tree. The second adds a whole level
 * through the physics fixture and looks at it with rays and a falling ball.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BroadphaseTree.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

using Detail::TreeBalancer;

// Counts the links up to the root, so a leaf that is itself the root has depth 0.
int Depth(const btDbvtNode* leaf) {
    int depth = 0;
    for (const btDbvtNode* n = leaf; n->parent != nullptr; n = n->parent) {
        ++depth;
    }
    return depth;
}

// Every node's parent link, every inner volume holding its children, and the leaf count.
void ExpectSound(const btDbvt& tree) {
    // The ASSERT macros need a function returning void, and they leave only this helper: after a
    // fatal failure here the calling test still goes on.
    ASSERT_NE(tree.m_root, nullptr);
    EXPECT_EQ(tree.m_root->parent, nullptr);
    int leaves = 0;
    // An explicit stack instead of recursion, so a very deep tree does not cost call depth.
    std::vector<const btDbvtNode*> stack{tree.m_root};
    while (!stack.empty()) {
        const btDbvtNode* n = stack.back();
        stack.pop_back();
        if (n->isleaf()) {
            ++leaves;
            continue;
        }
        for (const btDbvtNode* child : n->childs) {
            // A rebuild that moves a node but forgets its parent link would show here; removal and
            // the depth count both climb those links.
            ASSERT_EQ(child->parent, n);
            ASSERT_TRUE(n->volume.Contain(child->volume));
            stack.push_back(child);
        }
    }
    EXPECT_EQ(leaves, tree.m_leaves);
}

// A set, because the two broadphases may list their pairs in different orders. Bullet numbers
// proxies in creation order, and both sides are filled alike, so equal ids mean the same box.
std::set<std::pair<int, int>> Pairs(btDbvtBroadphase& broadphase) {
    std::set<std::pair<int, int>> pairs;
    btBroadphasePairArray& array = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < array.size(); ++i) {
        pairs.emplace(array[i].m_pProxy0->getUid(), array[i].m_pProxy1->getUid());
    }
    return pairs;
}

// Boxes along rows, each overlapping the next, added in that order: Bullet alone hangs each new leaf
// off the last one.
TEST(BroadphaseTreeTest, LeavesAddedInSpatialOrderStayShallowAndMeetTheSamePairs) {
    constexpr int kCount = 3000;
    btDbvtBroadphase plain;
    btDbvtBroadphase balanced;
    TreeBalancer balancer;
    std::vector<btBroadphaseProxy*> proxies;
    std::vector<btBroadphaseProxy*> plainProxies;
    for (int i = 0; i < kCount; ++i) {
        // 30 rows of 100 boxes; box 205 is at (4, 0, 6). Boxes one unit wide and 0.8 apart overlap
        // their direct neighbours by 0.2, while the second next is 0.6 clear and the next row 2
        // clear.
        const btVector3 centre(0.8f * static_cast<float>(i % 100), 0.0f, 3.0f * static_cast<float>(i / 100));
        const btVector3 low = centre - btVector3(0.5f, 0.5f, 0.5f);
        const btVector3 high = centre + btVector3(0.5f, 0.5f, 0.5f);
        // Group 1 with a mask of all bits lets any two boxes pair up, so overlap alone decides.
        plainProxies.push_back(plain.createProxy(low, high, 0, nullptr, 1, -1, nullptr));
        btBroadphaseProxy* proxy = balanced.createProxy(low, high, 0, nullptr, 1, -1, nullptr);
        // Bullet puts new proxies into set 0, so that is the tree to balance. The call needs the
        // leaf just inserted and therefore follows createProxy.
        balancer.AfterInsert(balanced.m_sets[0], static_cast<btDbvtProxy*>(proxy)->leaf);
        proxies.push_back(proxy);
        // Pairs are found as each box comes, by the tree as it stands then.
        ASSERT_EQ(balanced.getOverlappingPairCache()->getNumOverlappingPairs(),
                  plain.getOverlappingPairCache()->getNumOverlappingPairs())
            << "after box " << i;
    }
    ExpectSound(balanced.m_sets[0]);
    EXPECT_GT(balancer.rebuiltLeaves(), 0);
    EXPECT_EQ(Pairs(balanced), Pairs(plain));
    // Each of the 30 rows has 99 neighbouring pairs, 2970 in all.
    EXPECT_EQ(Pairs(balanced).size(), static_cast<size_t>(30 * 99));

    // If no child holds more than two thirds of its parent's leaves, the depth stays within the
    // logarithm to base 1.5 of the leaf count. For 3000 that is about 19.7, and with 2 to spare
    // the deepest leaf may be at 21.
    const double bound = std::log(static_cast<double>(kCount)) / std::log(1.5) + 2.0;
    int deepest = 0;
    for (btBroadphaseProxy* p : proxies) {
        deepest = std::max(deepest, Depth(static_cast<btDbvtProxy*>(p)->leaf));
    }
    EXPECT_LE(deepest, bound);
    EXPECT_GT(btDbvt::maxdepth(plain.m_sets[0].m_root), 4 * deepest) << "the case the balancer is for";

    // Removals and later inserts work on the rebuilt tree.
    for (size_t i = 0; i < proxies.size(); i += 2) {
        balanced.destroyProxy(proxies[i], nullptr);
        // Marks the proxy as gone, so the clean-up at the end does not destroy it a second time.
        proxies[i] = nullptr;
    }
    for (int i = 0; i < 600; ++i) {
        // A new row at z = -3, clear of the first row at z = 0, reaching out to x = 479.2.
        const btVector3 centre(0.8f * static_cast<float>(i), 0.0f, -3.0f);
        btBroadphaseProxy* proxy =
            balanced.createProxy(centre - btVector3(0.5f, 0.5f, 0.5f), centre + btVector3(0.5f, 0.5f, 0.5f),
                                 0, nullptr, 1, -1, nullptr);
        balancer.AfterInsert(balanced.m_sets[0], static_cast<btDbvtProxy*>(proxy)->leaf);
        proxies.push_back(proxy);
    }
    ExpectSound(balanced.m_sets[0]);
    // 1500 of the first boxes are left, plus 600 new ones, makes 2100.
    EXPECT_EQ(balanced.m_sets[0].m_leaves, kCount / 2 + 600);

    // The broadphase leaves its proxies to whoever made them.
    for (btBroadphaseProxy* p : proxies) {
        if (p != nullptr) {
            balanced.destroyProxy(p, nullptr);
        }
    }
    for (btBroadphaseProxy* p : plainProxies) {
        plain.destroyProxy(p, nullptr);
    }
}

using BroadphaseLoadTest = PhysicsFixture;

// Well over the mark where a frame's adds start keeping the tree shallow.
TEST_F(BroadphaseLoadTest, ALevelAddedInOneFrameIsSeenByRaysAndBodies) {
    constexpr int kCount = 1500;
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < kCount; ++i) {
        SceneObject& o = world.CreateObject("Box" + std::to_string(i));
        // 50 boxes to a row, 2 apart and 1 wide, so no two touch and a ray straight down can meet
        // only the box below it.
        o.transform().SetPosition(
            {2.0f * static_cast<float>(i % 50), 0.0f, 2.0f * static_cast<float>(i / 50)});
        o.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
        boxes.push_back(&o);
    }
    for (int i = 0; i < kCount; i += 7) {
        const Vector3 top = boxes[i]->transform().position() + Vector3(0.0f, 5.0f, 0.0f);
        // Asked before any step has run, so the boxes must already be in the tree when the query
        // comes.
        const RaycastHit hit = physics.Raycast(top, {0, -1, 0});
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(&hit.collider->gameObject(), boxes[i]);
    }
    // Box 1234 is column 34 of row 24, at x = 68 and z = 48. The ball starts above its top face
    // and has only a short way to fall.
    SceneObject& ball = Ball("Ball", boxes[1234]->transform().position() + Vector3(0.0f, 1.5f, 0.0f), 0.4f);
    Body(ball);
    Listen(ball);
    Steps(60);
    ASSERT_FALSE(events.empty());
    // The first event names the very box below, so bodies find the right collider in the large
    // tree too.
    EXPECT_EQ(events.front(), "Ball:CollisionEnter:Box1234");
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
