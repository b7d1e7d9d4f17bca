#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/gl/handle.h"

namespace corvadine::gl {

/// Something to draw on.
class Target {
public:
    enum class Use {
        /// Has no depth buffer.
        Flat,
        World,
        /// The window's back buffer, with the depth buffer that the window was made with. It cannot be read as a
        /// texture.
        Window,
    };

    Target(int width, int height, Use use);

    int Width() const { return width; }
    int Height() const { return height; }
    GLuint ColorTexture() const { return texture; }
    /// A world's depths, 0 at the near plane and 1 at the far one.
    GLuint DepthTexture() const { return depth; }

    void Bind() const;
    /// Framebuffer 0 is the window. The sizes must agree.
    void CopyTo(GLuint destination) const;
    void CopyTo(const Target& destination) const { CopyTo(destination.framebuffer); }
    Bitmap Read() const;

private:
    int width;
    int height;
    FramebufferHandle framebuffer;
    TextureHandle texture;
    TextureHandle depth;
};

}  // namespace corvadine::gl
