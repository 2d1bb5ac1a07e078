/*
 * Owns an offscreen framebuffer with a colour and a depth-stencil renderbuffer. Resize has to
 * succeed before there is anything to draw into; after that Bind directs drawing here, PresentTo
 * copies the picture to the window and Read fetches it as an RGB image. The framebuffer id doubles
 * as the sign that a target exists: 0 means none, and PresentTo and Read check for it.
 */
#include "engine/window/FrameTarget.h"

#include <algorithm>
#include <cstring>

namespace Zundrel::Engine {

FrameTarget::~FrameTarget() {
    Release();
}

// Zeroing the ids and the size makes a second call harmless and forces the next Resize to build
// anew. The GL context must still be current, also when the destructor calls this.
void FrameTarget::Release() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {};
}

bool FrameTarget::Resize(PixelSize size) {
    if (size == size_ && framebuffer_ != 0) {
        return true;
    }
    // The old buffers go before the new size is checked, so an empty size or a refusal by the
    // driver leaves no target at all, not the previous one.
    Release();
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window's framebuffer is bound again whether or not this worked, so callers need Bind
    // before they draw.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    size_ = size;
    return true;
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.width, size_.height);
}

// Compares the two aspect ratios by cross-multiplying, in 64 bits so large sizes do not overflow.
// 1920x1080 into 1000x1000: wide is 1080000 and tall 1920000, so the width is 1000, the height
// 1080000 / 1920 = 562, and y = (1000 - 562) / 2 = 219. An empty size on either side gives an
// empty rectangle.
PixelRect FitInside(PixelSize picture, PixelSize into) {
    if (picture.width <= 0 || picture.height <= 0 || into.width <= 0 || into.height <= 0) {
        return {};
    }
    // Whole-number arithmetic, so the same sizes always give the same bars.
    const long long wide = static_cast<long long>(into.width) * picture.height;
    const long long tall = static_cast<long long>(into.height) * picture.width;
    PixelRect rect;
    if (wide >= tall) {  // the window is wider than the picture: bars left and right
        rect.height = into.height;
        rect.width = static_cast<int>(tall / picture.height);
    } else {
        rect.width = into.width;
        rect.height = static_cast<int>(wide / picture.width);
    }
    // The division can round a very thin picture down to nothing: 1000x1 into 100x100 gives height
    // 0, raised to 1 here.
    rect.width = std::max(rect.width, 1);
    rect.height = std::max(rect.height, 1);
    rect.x = (into.width - rect.width) / 2;
    rect.y = (into.height - rect.height) / 2;
    return rect;
}

void FrameTarget::PresentTo(PixelSize drawable) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.width, drawable.height);
    // A scissor left on by a draw pass would clip both the clear and the blit, leaving stale
    // pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Without a target the window is simply left black.
    if (framebuffer_ == 0) {
        return;
    }
    const PixelRect r = FitInside(size_, drawable);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // At equal size the pixels are copied exactly; linear filtering is only wanted when the
    // picture is scaled.
    const bool same = r.width == size_.width && r.height == size_.height;
    glBlitFramebuffer(0, 0, size_.width, size_.height, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    // GL_FRAMEBUFFER resets the read and the draw binding together.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FrameImage FrameTarget::Read() const {
    FrameImage image;
    if (framebuffer_ == 0) {
        return image;
    }
    image.width = size_.width;
    image.height = size_.height;
    // Four bytes per pixel keep each row a multiple of 4, so the pack alignment set below adds no
    // padding and rows sit exactly this far apart.
    const size_t row = static_cast<size_t>(size_.width) * 4;
    std::vector<uint8_t> rgba(row * static_cast<size_t>(size_.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows go from the bottom.
    image.rgb.resize(static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height) * 3);
    for (int y = 0; y < size_.height; ++y) {
        // Takes the source rows in reverse: with height 3, y = 0 reads row 2 and y = 2 reads row
        // 0.
        const uint8_t* from = &rgba[row * static_cast<size_t>(size_.height - 1 - y)];
        uint8_t* to = &image.rgb[static_cast<size_t>(y) * static_cast<size_t>(size_.width) * 3];
        for (int x = 0; x < size_.width; ++x) {
            // Copies red, green and blue and drops the alpha byte.
            std::memcpy(to + x * 3, from + x * 4, 3);
        }
    }
    return image;
}

}  // namespace Zundrel::Engine
