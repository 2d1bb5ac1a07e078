/*
 * Converts points between world, viewport and screen space and builds picking rays from them.
 * Viewport space is the hub: the screen conversions go through pixelRect, the world ones through
 * HalfExtents and the transform's position and rotation. Nothing is cached, so each call reads the
 * current screen size and camera fields.
 */
#include "engine/ui/Camera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

namespace Zundrel::Engine {

Camera* Camera::main(const World& world) {
    Camera* found = nullptr;
    world.ForEachObject([&found](SceneObject& o) {
        // The visitor cannot stop the walk, so the null test is what makes the first match win. A
        // tagged object whose camera is disabled does not end the search.
        if (found == nullptr && o.CompareTag("MainCamera")) {
            if (Camera* c = o.GetComponent<Camera>(); c != nullptr && c->isActiveAndEnabled()) {
                found = c;
            }
        }
    });
    return found;
}

Rect Camera::pixelRect() const {
    const Screen screen = ScreenOf(world());
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    // A view without height reports a square aspect instead of dividing by zero.
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Vector2 Camera::HalfExtents(float distance) const {
    // With a 60 degree field of view at distance 10, half the height is 10 * tan(30°), about 5.77.
    // An orthographic view ignores the distance.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Transform& t = transform();
    const Vector3 local = glm::inverse(t.rotation()) * (worldPoint - t.position());
    const float z = local.z;
    // In perspective the sign of z is kept, so a point behind the camera comes out mirrored about
    // the centre; callers have to check the returned z. A depth within 1e-6 of zero is replaced to
    // keep the division finite.
    const Vector2 half = HalfExtents(orthographic ? 1.0f : std::abs(z) > 1e-6f ? z : 1e-6f);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect p = pixelRect();
    return {p.width != 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height != 0.0f ? (s.y - p.y) / p.height : 0.0f,
            s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Vector2 half = HalfExtents(v.z);
    const Vector3 local{(v.x - 0.5f) * 2.0f * half.x, (v.y - 0.5f) * 2.0f * half.y, v.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Quaternion rotation = transform().rotation();
    if (orthographic) {
        const Vector2 half = HalfExtents(1.0f);
        const Vector3 local{(v.x - 0.5f) * 2.0f * half.x, (v.y - 0.5f) * 2.0f * half.y, nearClipPlane};
        return {transform().position() + rotation * local, rotation * Math::kForward};
    }
    const Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // The direction is the offset from the camera to the near-plane point, so it relies on
    // nearClipPlane not being zero. Orthographic rays above are parallel and differ only in
    // origin.
    return {origin, glm::normalize(origin - transform().position())};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

}  // namespace Zundrel::Engine
