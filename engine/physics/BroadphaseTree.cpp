#include "engine/physics/BroadphaseTree.h"

#include <algorithm>
#include <cmath>

namespace Zundrel::Engine::Detail {

namespace {

// Subtrees rebuilt once their height is above log base 1/alpha of their size (alpha = 2/3).
constexpr double kGrowth = 1.5;

int SideOf(const btDbvtNode* node) {
    return node->parent->childs[1] == node ? 1 : 0;
}

}  // namespace

void TreeBalancer::AfterInsert(btDbvt& tree, btDbvtNode* leaf) {
    if (leaf == nullptr || tree.m_leaves < 4) {
        return;
    }
    int depth = 0;
    for (const btDbvtNode* n = leaf; n->parent != nullptr; n = n->parent) {
        ++depth;
    }
    if (static_cast<double>(depth) <=
        std::log(static_cast<double>(tree.m_leaves)) / std::log(kGrowth) + 1.0) {
        return;
    }
    // The root itself is too tall for its size here, so the walk always finds one.
    int size = 1;
    double tallest = 1.0;  // kGrowth to the power of the height above the leaf
    const btDbvtNode* child = leaf;
    for (btDbvtNode* top = leaf->parent; top != nullptr; child = top, top = top->parent) {
        tallest *= kGrowth;
        size += CountLeaves(top->childs[1 - SideOf(child)]);
        if (tallest > static_cast<double>(size)) {
            Rebuild(tree, top);
            return;
        }
    }
}

int TreeBalancer::CountLeaves(const btDbvtNode* node) {
    int count = 0;
    stack_.clear();
    stack_.push_back(node);
    while (!stack_.empty()) {
        const btDbvtNode* n = stack_.back();
        stack_.pop_back();
        if (n->isleaf()) {
            ++count;
        } else {
            stack_.push_back(n->childs[0]);
            stack_.push_back(n->childs[1]);
        }
    }
    return count;
}

void TreeBalancer::Rebuild(btDbvt& tree, btDbvtNode* top) {
    btDbvtNode* const parent = top->parent;
    const int side = parent != nullptr ? SideOf(top) : 0;
    leaves_.clear();
    spare_.clear();
    stack_.clear();
    stack_.push_back(top);
    while (!stack_.empty()) {
        auto* n = const_cast<btDbvtNode*>(stack_.back());
        stack_.pop_back();
        if (n->isleaf()) {
            leaves_.push_back({n->volume.Center(), n});
        } else {
            spare_.push_back(n);
            stack_.push_back(n->childs[0]);
            stack_.push_back(n->childs[1]);
        }
    }
    rebuiltLeaves_ += static_cast<long>(leaves_.size());
    btDbvtNode* root = Build(leaves_.data(), leaves_.data() + leaves_.size());
    root->parent = parent;
    if (parent != nullptr) {
        parent->childs[side] = root;
    } else {
        tree.m_root = root;
    }
}

// Halves the leaves at the median of their centres along the widest spread of centres, so the
// subtree is as balanced as it can be; the inner nodes are the old subtree's, one per split.
btDbvtNode* TreeBalancer::Build(Item* first, Item* last) {
    const auto count = last - first;
    if (count == 1) {
        return first->node;
    }
    btVector3 low = first->center;
    btVector3 high = low;
    for (const Item* i = first + 1; i != last; ++i) {
        low.setMin(i->center);
        high.setMax(i->center);
    }
    const int axis = (high - low).maxAxis();
    Item* middle = first + count / 2;
    std::nth_element(first, middle, last,
                     [axis](const Item& a, const Item& b) { return a.center[axis] < b.center[axis]; });
    btDbvtNode* node = spare_.back();
    spare_.pop_back();
    btDbvtNode* left = Build(first, middle);
    btDbvtNode* right = Build(middle, last);
    node->childs[0] = left;
    node->childs[1] = right;
    left->parent = node;
    right->parent = node;
    Merge(left->volume, right->volume, node->volume);
    return node;
}

}  // namespace Zundrel::Engine::Detail
