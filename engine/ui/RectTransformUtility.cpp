/*
 * Turns a screen point into a ray, cuts that ray with the rectangle's plane, and moves the hit
 * into the rectangle's local space. Each step calls the one before it, so an empty result from the
 * plane test passes up and makes the containment test false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::Engine::RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera != nullptr) {
        return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    }
    // Overlay world units are screen pixels, so x and y carry over unchanged; the start lies far
    // back so that the elements' planes are in front of it.
    return {{screenPoint.x, screenPoint.y, -100000.0f}, {0.0f, 0.0f, 1.0f}};
}

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera != nullptr) {
        const Vector3 p = camera->WorldToScreenPoint(worldPoint);
        return {p.x, p.y};
    }
    return {worldPoint.x, worldPoint.y};
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Transform& t = rect.transform();
    const Vector3 normal = t.rotation() * Math::kForward;
    const float facing = glm::dot(ray.direction, normal);
    // Near zero the ray runs along the plane, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // For an unrotated overlay rectangle at z 0 this gives 100000, so the hit lands at z 0 with
    // the screen's x and y.
    const float distance = glm::dot(t.position() - ray.origin, normal) / facing;
    return ray.GetPoint(distance);
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) {
        return std::nullopt;
    }
    const Vector3 local = rect.transform().InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.rect().Contains(*local);
}

}  // namespace Zundrel::Engine::RectTransformUtility
