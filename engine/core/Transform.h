#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Zundrel::Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy itself.
// World values are derived from the parent chain on each read; hierarchies are shallow.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return Math::EulerAngles(localRotation_); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Math::kForward; }
    Vector3 right() const { return rotation() * Math::kRight; }
    Vector3 up() const { return rotation() * Math::kUp; }
    // Turns the object so its forward is `direction` (zero leaves it as is).
    void SetForward(const Vector3& direction);

    glm::mat4 localToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Math::kUp);
    // Rotates by Euler degrees, about the local axes or the world axes.
    void Rotate(const Vector3& degrees, bool worldSpace = false);
    void Rotate(const Vector3& axis, float degrees, bool worldSpace = false);
    void Translate(const Vector3& delta, bool worldSpace = true);

    Transform* parent() const { return parent_; }
    // Moves under `newParent` (null: a root). Keeps the world pose unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    // Bumped by every change of any transform's pose or parent: systems that mirror poses (physics)
    // can skip their sync when it has not moved since they last looked.
    static uint64_t ChangeStamp() { return changeStamp_; }
    // The stamp of the latest change to this transform's world pose: its own local pose or parent, or
    // any parent's. A mirror that read the pose at stamp S may keep it while this is not above S.
    uint64_t WorldChangeStamp() const {
        uint64_t latest = stamp_;
        for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
            latest = t->stamp_ > latest ? t->stamp_ : latest;
        }
        return latest;
    }

private:
    friend class SceneObject;
    friend class World;
    void DetachFromParent();
    void Touch() { stamp_ = ++changeStamp_; }

    SceneObject& owner_;
    Transform* parent_ = nullptr;       // null for a root
    std::vector<Transform*> children_;  // in hierarchy order
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = glm::identity<Quaternion>();
    Vector3 localScale_{1.0f};
    uint64_t stamp_ = 0;  // ChangeStamp() at this transform's last own change
    static uint64_t changeStamp_;
};

}  // namespace Zundrel::Engine
