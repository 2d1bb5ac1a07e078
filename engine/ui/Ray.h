#pragma once

#include "engine/core/Math.h"

namespace Zundrel::Engine {

// A half-line from origin along direction (unit length).
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Zundrel::Engine
