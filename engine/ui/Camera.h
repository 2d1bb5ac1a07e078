#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Ray.h"
#include "engine/ui/Rect.h"

namespace Zundrel::Engine {

class World;

// A view into the world: projection and the conversions between world, viewport (0..1) and screen
// (pixels, origin bottom-left) points. It looks along its transform's forward (+Z), Y up. The
// runner renders enabled cameras in depth order; the model keeps what the game reads and sets.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the screen it draws to, in viewport units
    int cullingMask = -1;

    // The first enabled camera tagged "MainCamera" in the loaded scenes, or null.
    static Camera* main(const World& world);

    float aspect() const;
    Rect pixelRect() const;
    // x, y in screen pixels; z the distance in front of the camera (negative: behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // z is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // A ray from the near plane through the point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fieldOfView", &Camera::fieldOfView);
        f.Field("nearClipPlane", &Camera::nearClipPlane);
        f.Field("farClipPlane", &Camera::farClipPlane);
        f.Field("orthographic", &Camera::orthographic);
        f.Field("orthographicSize", &Camera::orthographicSize);
        f.Field("depth", &Camera::depth);
        f.Field("clearFlags", &Camera::clearFlags);
        f.Field("backgroundColor", &Camera::backgroundColor);
        f.Field("cullingMask", &Camera::cullingMask);
    }

private:
    // Half the view's width and height at a distance in front of the camera.
    Vector2 HalfExtents(float distance) const;
};

}  // namespace Zundrel::Engine
