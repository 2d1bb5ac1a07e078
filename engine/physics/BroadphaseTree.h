#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Zundrel::Engine::Detail {

// Keeps a broadphase tree shallow while many leaves arrive at once. Bullet inserts each leaf next to the
// nearest one from the root down; leaves arriving in spatial order (a level file) hang off one another
// in a chain, so every insert walks deeper than the last. After an insert whose leaf sits too deep, the
// lowest ancestor too tall for its size is rebuilt balanced (a scapegoat rebuild): amortised, inserts
// stay logarithmic. Leaves, their volumes and the tree's other nodes are left as they are.
class TreeBalancer {
public:
    // Call right after `leaf` went into `tree`.
    void AfterInsert(btDbvt& tree, btDbvtNode* leaf);

    // How many leaves were rebuilt so far (for tests).
    long rebuiltLeaves() const { return rebuiltLeaves_; }

private:
    int CountLeaves(const btDbvtNode* node);
    void Rebuild(btDbvt& tree, btDbvtNode* top);
    struct Item {
        btVector3 center;
        btDbvtNode* node;
    };
    btDbvtNode* Build(Item* first, Item* last);

    std::vector<const btDbvtNode*> stack_;  // scratch, kept between calls
    std::vector<Item> leaves_;
    std::vector<btDbvtNode*> spare_;  // the rebuilt subtree's inner nodes, reused
    long rebuiltLeaves_ = 0;
};

}  // namespace Zundrel::Engine::Detail
