#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// Draws a polyline through its points (world positions); the runner does the drawing, the game sets
// the points.
class LineRenderer final : public Component {
public:
    float width = 0.05f;
    Color color;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // Replaces the points; the storage is kept, so a line redrawn each frame does not allocate.
    void SetPositions(const std::vector<Vector3>& points) { positions_.assign(points.begin(), points.end()); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("width", &LineRenderer::width);
        f.Field("color", &LineRenderer::color);
    }

private:
    std::vector<Vector3> positions_;
};

}  // namespace Zundrel::Engine
