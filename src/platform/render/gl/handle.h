#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace corvadine::gl {

/// Owns one object of the driver.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &name); }
    /// Holds none: the driver's object 0, such as the window's own framebuffer, is nobody's to make or delete.
    explicit Handle(std::nullptr_t) {}
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Handle() { release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace corvadine::gl
