/*
 * Creates an OpenGL object of the kind asked for and deletes it along with the GlName. Both
 * switches must cover a new kind, and both need the context to be current on the calling thread.
 */
#include "engine/render/gl/GlName.h"

namespace engine::gl {

GlName::GlName(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
    }
}

GlName::~GlName() {
    // The flag starts false, so until something sets it, names are dropped without being deleted.
    if (!contextAlive) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        case Kind::Sampler: glDeleteSamplers(1, &name); break;
    }
}

}  // namespace engine::gl
