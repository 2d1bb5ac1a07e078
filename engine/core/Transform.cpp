/*
 * Computes world poses on demand by combining each transform's local values with those of its
 * parent, back up to the root. World setters convert their input into the parent's space and store
 * only local values, so a later move of the parent carries the child along. Pose setters end in
 * Touch, which stamps this transform alone; descendants notice through WorldChangeStamp, which
 * looks up the parent chain. A parent's children_ and the child's parent_ must always agree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace Zundrel::Engine {

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Kept at unit length, so that repeated Rotate calls do not let rounding errors build up in
    // the stored value.
    localRotation_ = glm::normalize(q);
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Applies scale first, then rotation, then translation. With scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) lands on (7,0,0) in the parent's space.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies the scales per axis and ignores rotations, so the result is inexact when a rotated
// child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one.
    localRotation_ = glm::normalize(parent_ != nullptr ? glm::inverse(parent_->rotation()) * q : q);
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(const Vector3& direction) {
    if (glm::length(direction) > 1e-6f) {
        SetRotation(Math::LookRotation(direction, Math::kUp));
    }
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Needs nonzero scales up the whole chain, since a zero scale leaves the matrix without an
// inverse.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    if (glm::length(direction) > 1e-6f) {
        SetRotation(Math::LookRotation(direction, worldUp));
    }
}

void Transform::Rotate(const Vector3& degrees, bool worldSpace) {
    const Quaternion delta = Math::Euler(degrees);
    if (worldSpace) {
        // A delta on the left turns about the world axes, one on the right about the object's own.
        SetRotation(delta * rotation());
    } else {
        SetLocalRotation(localRotation_ * delta);
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, bool worldSpace) {
    const Quaternion delta = Math::AngleAxis(degrees, axis);
    if (worldSpace) {
        SetRotation(delta * rotation());
    } else {
        SetLocalRotation(localRotation_ * delta);
    }
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is rotated but not scaled: length 1 moves one world unit even at lossyScale 2.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

uint64_t Transform::changeStamp_ = 0;

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    Touch();
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Cleared last, because the sibling list is reached through it.
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
        return;  // a cycle would orphan the subtree
    }
    owner_.Reparent(newParent, worldPositionStays);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return owner_.RootIndex();
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        owner_.SetRootIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the largest index means the end: moving A of A, B, C to 7
    // clamps to 2 and gives B, C, A.
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name == head) {
            // For "arm/hand" the head is "arm" and the child searches for "hand". Only the first
            // child with a matching name is followed.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// Starts at the transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

}  // namespace Zundrel::Engine
