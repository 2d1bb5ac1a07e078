#pragma once

#include "engine/render/Gl.h"

namespace Zundrel::Engine {

class World;

// The frame being drawn: its size in pixels and the context's profile. The frame is an offscreen
// target shown scaled in the window. Its size need not be the world's Screen (ScreenOf), which the UI is
// laid out in and touches are read in: a run driven by an input script keeps the headless Screen
// (1920x1080) and draws 1280x720 frames, so passes map Screen pixels onto the frame by the two sizes.
// Without a script both are the window's drawable size.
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
