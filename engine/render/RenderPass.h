#pragma once

#include "engine/render/Gl.h"

namespace Zundrel::Engine {

class World;

// The frame being drawn: the drawable's size in pixels and the context's profile.
struct RenderFrame {
    int width = 0;
    int height = 0;
    GlProfile profile;
};

// One layer of the picture (the scene from its cameras, the UI canvases on top). Drawn in order after
// every frame step, with the window's context current; a pass reads the world and never changes it.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;
    virtual void Draw(const World& world, const RenderFrame& frame) = 0;
};

}  // namespace Zundrel::Engine
