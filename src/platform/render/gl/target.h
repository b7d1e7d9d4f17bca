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
        /// Multisampled. It cannot be read or used as a texture: copy it to another first.
        SmoothWorld,
    };

    Target(int width, int height, Use use);

    int Width() const { return width; }
    int Height() const { return height; }
    GLuint ColorTexture() const { return texture; }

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
    RenderbufferHandle samples;
    RenderbufferHandle depth;
};

}  // namespace corvadine::gl
