#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Ray.h"

namespace Zundrel::Engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is null for overlay canvases.
namespace RectTransformUtility {

// The screen point on the rectangle's plane, in the rectangle's local space (origin at its pivot);
// nothing when the point's ray runs parallel to the plane.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera = nullptr);
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera = nullptr);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera = nullptr);
// The ray a screen point casts: straight into the screen for overlay canvases.
Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);

}  // namespace RectTransformUtility
}  // namespace Zundrel::Engine
