#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zundrel::Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

// Colour with components in 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
};

// Y is up, Z is forward, X is right; Euler angles are degrees applied Z, then X, then Y.
namespace Math {
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& rotation);  // each in [0, 360)
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion AngleAxis(float degrees, const Vector3& axis);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);
// Critically damped approach of `target`, reaching it in about `smoothTime` seconds without overshooting;
// `velocity` is the caller's running state. A smoothing time below 0.0001 s counts as 0.0001 s, which
// lands on the target within a frame. A zero frame time (a paused game) moves nothing.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime);
}  // namespace Math

}  // namespace Zundrel::Engine
