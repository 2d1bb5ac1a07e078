/*
 * Moves an object along a polyline by the distance travelled. Update advances and wraps or clamps
 * travelled_, then Place walks the segments to turn it into a position and heading. Both measure
 * the rail afresh through Length, so points may move while the cart rides.
 */
#include "engine/rail/RailCart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Zundrel::Engine {
namespace {

// The wrap gives a looped rail its closing segment: with 4 points, index 4 is point 0. `points`
// must not be empty.
const SceneObject* PointAt(const std::vector<Ref<SceneObject>>& points, size_t index) {
    return points[index % points.size()].Get();
}

}  // namespace

void RailPathCart::Start() {
    travelled_ = 0.0f;
    Place();
}

void RailPathCart::Update() {
    float length = 0.0f;
    if (speed == 0.0f || !Length(length) || length <= 0.0f) {
        return;
    }
    travelled_ += speed * world().clock.deltaTime;
    if (looped) {
        travelled_ = std::fmod(travelled_, length);
        // fmod keeps the sign, so riding backwards to -1 on a rail of 10 becomes 9.
        if (travelled_ < 0.0f) {
            travelled_ += length;
        }
    } else {
        travelled_ = std::clamp(travelled_, 0.0f, length);
    }
    Place();
}

bool RailPathCart::Length(float& length) const {
    if (points.size() < 2) {
        return false;
    }
    const size_t segments = looped ? points.size() : points.size() - 1;
    length = 0.0f;
    for (size_t i = 0; i < segments; ++i) {
        const SceneObject* from = PointAt(points, i);
        const SceneObject* to = PointAt(points, i + 1);
        if (from == nullptr || to == nullptr) {
            return false;
        }
        length += glm::distance(from->transform().position(), to->transform().position());
    }
    return true;
}

void RailPathCart::Place() {
    float length = 0.0f;
    // Length also proves that each point used below exists, so the loop can dereference them
    // unchecked.
    if (!Length(length)) {
        return;
    }
    const size_t segments = looped ? points.size() : points.size() - 1;
    float left = travelled_;
    for (size_t i = 0; i < segments; ++i) {
        const Vector3 from = PointAt(points, i)->transform().position();
        const Vector3 to = PointAt(points, i + 1)->transform().position();
        const float piece = glm::distance(from, to);
        // The last segment takes whatever is left, so rounding cannot leave the cart unplaced.
        if (left <= piece || i + 1 == segments) {
            const float t = piece > 0.0f ? std::min(left / piece, 1.0f) : 0.0f;
            transform().SetPosition(from + (to - from) * t);
            if (piece > 0.0f) {
                transform().SetForward(speed < 0.0f ? from - to : to - from);
            }
            return;
        }
        left -= piece;
    }
}

}  // namespace Zundrel::Engine
