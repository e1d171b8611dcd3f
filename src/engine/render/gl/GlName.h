// A GlName owns one OpenGL object.
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

class GlName {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program, Sampler };

    // Meshes and textures may outlive the context; their names then need no deleting.
    static inline bool contextAlive = false;

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    operator GLuint() const { return name; }

private:
    Kind kind;
    GLuint name = 0;
};

}  // namespace engine::gl
