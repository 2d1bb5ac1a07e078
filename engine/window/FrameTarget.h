#pragma once

#include "engine/render/Gl.h"
#include "engine/window/FrameImage.h"
#include "engine/window/Window.h"

namespace Zundrel::Engine {

// An offscreen colour, depth and stencil framebuffer the passes draw into. It is then shown scaled into
// the window, so a frame read back is the same whatever the window's size, and it can be read before
// the swap leaves the window's back buffer undefined. Needs a current context.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers for that size (again only when it changed); false when the driver refuses them.
    bool Resize(PixelSize size);
    PixelSize size() const { return size_; }

    // Draws go here from now on, over the whole target.
    void Bind() const;
    // Copies it into the window's framebuffer, scaled to fit with its aspect kept and black bars
    // around, and leaves the window's framebuffer bound.
    void PresentTo(PixelSize drawable) const;
    // What was drawn, rows from the top.
    FrameImage Read() const;

private:
    void Release();
    PixelSize size_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
};

// Where a picture of `picture` pixels goes inside `into`: as large as fits, aspect kept, centred.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};
PixelRect FitInside(PixelSize picture, PixelSize into);

}  // namespace Zundrel::Engine
