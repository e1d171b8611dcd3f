/*
 * Copies meshes and textures to OpenGL when they are first used or stale, and issues the draw
 * calls. The copies live in the GpuSlot of the mesh or texture itself, where Bind and Draw look
 * first. A list's instances must be uploaded before its batches are drawn, as Draw finds them by
 * position in one shared buffer. State and sampling are remembered to leave out repeated calls. On
 * a software rasteriser, Count also flushes as triangles add up.
 */
#include "engine/render/gl/Device.h"

// The extensions' header needs the types of the main one.
#include <GLES2/gl2ext.h>

#include <algorithm>

#include "engine/render/QualitySettings.h"

namespace engine::gl {
namespace {

constexpr int InstanceRows = std::tuple_size_v<DrawList::Instance>;
constexpr int TrianglesPerFlush = 3000;
constexpr float DepthUnitsPerOffset = 4;
constexpr float EnabledAnisotropy = 2, ForcedAnisotropy = 8;

struct MeshCopy : GpuSlot::Resource {
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
    std::vector<std::size_t> subMeshStarts;  // in indices, and one for the end
};

struct Sampling {
    GLint minify, magnify, wrap, baseLevel;
    float anisotropy;

    bool operator==(const Sampling&) const = default;
};

struct TextureCopy : GpuSlot::Resource {
    GlName name{GlName::Kind::Texture};
    std::optional<Sampling> sampling;
};

// The cast is unchecked: a slot must be used with one kind of Copy for as long as its resource
// lives.
template <class Copy>
Copy& CopyIn(GpuSlot& slot) {
    if (!slot.resource) slot.resource = std::make_unique<Copy>();
    return static_cast<Copy&>(*slot.resource);
}

bool Mentions(GLenum property, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void Upload(const Mesh& mesh, MeshCopy& copy) {
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);

    Mesh::Indices all;
    // Sub-meshes of 6 and 3 indices give starts 0, 6 and 9, so number i runs from entry i to entry
    // i + 1.
    copy.subMeshStarts = {0};
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        all.insert(all.end(), indices.begin(), indices.end());
        copy.subMeshStarts.push_back(all.size());
    }
    // This binding belongs to the bound vertex array, so Draw binds meshLayout before it calls
    // here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(std::uint32_t), all.data(), GL_STATIC_DRAW);
}

// Needed for every draw, as all meshes share one vertex array. An attribute pointer remembers the
// buffer bound when it is set, so the vertex buffer is bound first.
void Attach(const MeshCopy& copy) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    Device::SetAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Device::SetAttribute(NormalAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Device::SetAttribute(UvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Device::SetAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// Ink is kept as its alpha alone, and read as white with that alpha.
void UploadInk(const Texture& texture, bool whole) {
    const auto [first, end] = whole ? Texture::Rows{0, texture.Height()} : texture.StaleRows();
    const std::uint8_t* rows = texture.Ink().data() + static_cast<std::size_t>(first) * texture.Width();
    // Ink rows are packed, a byte a pixel. With the default alignment of 4, rows of width 5 would
    // be read as if they lay 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (end - first < texture.Height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, GL_RED, GL_UNSIGNED_BYTE, rows);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, rows);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// For a texture with `paint`, Pixels() may paint now, on this thread, or wait for the background
// job. Fewer stale rows than the height update the existing image; otherwise it is replaced.
void Upload(const Texture& texture, bool whole) {
    const auto [first, end] = texture.StaleRows();
    if (texture.IsInk()) {
        UploadInk(texture, whole);
    } else if (const PixelBuffer& pixels = texture.Pixels(); end - first < texture.Height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Data() + first * pixels.Width());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Data());
    }
    // Mipmaps are generated from the base level, which Bind may have left at a smaller one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    if (texture.settings.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Comes last, since it may drop the pixels that were just read.
    texture.OnUploaded();
}

void Apply(const Sampling& sampling, bool hasAnisotropy) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.baseLevel);
    if (hasAnisotropy) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
}

}  // namespace

Device::Device() : white(Texture::Create(PixelBuffer(4, 4, Color::White))) {
    for (const char* rasteriser : {"llvmpipe", "softpipe", "SwiftShader"})
        isSoftware |= Mentions(GL_RENDERER, rasteriser);
    // On a software rasteriser, or without the extension, maxAnisotropy stays 1, so AnisotropyFor
    // returns 1 and Bind leaves the parameter alone.
    if (!isSoftware && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
    }
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glBindVertexArray(meshLayout);
    // A divisor of 1 moves on once per instance instead of once per vertex. It is stored in
    // meshLayout, so setting it here once is enough.
    for (int row = 0; row < InstanceRows; row++) glVertexAttribDivisor(InstanceAttribute + row, 1);
}

// The first call goes through, as `state` starts empty. Changing this GL state by other means
// would leave `state` wrong, and a needed change could be skipped.
void Device::SetState(const DrawState& wanted) {
    if (state == wanted) return;
    state = wanted;
    const bool adds = wanted.blend == BlendMode::Additive;
    Switch(GL_BLEND, adds || wanted.blend == BlendMode::Alpha);
    // Alpha has its own factors so that it adds up coverage: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, wanted.testsDepth);
    glDepthMask(wanted.writesDepth);
    Switch(GL_CULL_FACE, wanted.faces != DrawState::Faces::Both);
    // `faces` names what is shown and glCullFace what is dropped, hence the swap.
    glCullFace(wanted.faces == DrawState::Faces::Back ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front, and a mirrored transform reverses their winding.
    glFrontFace(wanted.mirrored ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, wanted.depthOffset != 0);
    glPolygonOffset(wanted.depthOffset, wanted.depthOffset * DepthUnitsPerOffset);
}

float Device::AnisotropyFor(TextureUse use) const {
    const Anisotropy setting = QualitySettings::Current().anisotropy;
    if (use == TextureUse::Screen || setting == Anisotropy::Disabled) return 1;
    return std::min(setting == Anisotropy::ForcedOn ? ForcedAnisotropy : EnabledAnisotropy, maxAnisotropy);
}

void Device::Bind(TextureUnit unit, const Texture* texture, TextureUse use) {
    if (!texture) texture = white.get();
    // A software rasteriser lets a texture change only once every frame in flight that reads it is finished. Ink
    // changes a few rows at a time, as glyphs come in, and is small: it goes whole into a new copy instead.
    const bool renewed = isSoftware && texture->gpu.stale && texture->gpu.resource && texture->IsInk();
    if (renewed) texture->gpu.resource.reset();
    TextureCopy& copy = CopyIn<TextureCopy>(texture->gpu);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (texture->gpu.stale) {
        Upload(*texture, renewed);
        // Upload set the base level to 0, and a new copy has default parameters, so the sampling
        // must be applied again.
        copy.sampling.reset();
    }
    const TextureSettings& settings = texture->settings;
    const GLint magnify = settings.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Blending two mip levels doubles what a software rasteriser pays for every texture.
    const GLint mipmapped = isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const int mipLimit = QualitySettings::Current().textureMipLimit;
    // The limit starts scene textures at a smaller level, where there is one: 4 >> 3 is 0, so a
    // texture 4 pixels wide keeps level 0 at a limit of 3.
    const bool limited = settings.mipmaps && use == TextureUse::Scene && texture->Width() >> mipLimit > 0;
    const Sampling sampling{settings.mipmaps ? mipmapped : magnify, magnify,
                            settings.wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT, limited ? mipLimit : 0,
                            AnisotropyFor(use)};
    if (copy.sampling != sampling) Apply(sampling, maxAnisotropy > 1);
    copy.sampling = sampling;
}

void Device::ClearDepth() {
    // glClear leaves depth alone while depth writes are off, and the default state turns them on.
    SetState({});
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Applies to the vertex array and GL_ARRAY_BUFFER bound at the time. Types other than float are
// normalised, so a colour byte of 255 reads as 1.
void Device::SetAttribute(int attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the whole buffer, so one list's batches must be drawn before the next list is uploaded.
void Device::UploadInstances(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, list.Instances().size() * sizeof(DrawList::Instance), list.Instances().data(),
                 GL_STREAM_DRAW);
}

void Device::Draw(const DrawList::Batch& batch) {
    const Mesh& mesh = *batch.item.mesh;
    MeshCopy& copy = CopyIn<MeshCopy>(mesh.gpu);
    glBindVertexArray(meshLayout);
    if (std::exchange(mesh.gpu.stale, false)) {
        Upload(mesh, copy);
        mesh.OnUploaded();
    }
    Attach(copy);
    const bool whole = batch.item.subMesh == CombineEntry::AllSubMeshes;
    // `at` throws for a sub-mesh that the copy does not have.
    const std::size_t first = whole ? 0 : copy.subMeshStarts.at(batch.item.subMesh);
    const std::size_t end = whole ? copy.subMeshStarts.back() : copy.subMeshStarts.at(batch.item.subMesh + 1);

    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL ES 3.0 cannot start a draw at a given instance, so the pointers move instead: row 1
    // of instance 5 begins at 5 * sizeof(Instance) + sizeof(Vec4).
    for (int row = 0; row < InstanceRows; row++) {
        SetAttribute(InstanceAttribute + row, 4, GL_FLOAT, sizeof(DrawList::Instance),
                     batch.firstInstance * sizeof(DrawList::Instance) + row * sizeof(Vec4));
    }
    const auto corners = static_cast<GLsizei>(end - first);
    glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), batch.instanceCount);
    Count(corners / 3 * batch.instanceCount);
}

// This vertex array has no attributes enabled, so the vertex shader has to place the three corners
// by their index.
void Device::DrawScreenTriangle() {
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void Device::Count(int triangles) {
    stats.draws++;
    stats.triangles += triangles;
    // A software rasteriser prepares triangles on this thread and fills them on the others, but only once flushed.
    unflushedTriangles += triangles;
    // After 2000 triangles, another 1500 make 3500, so that second draw flushes and the sum starts
    // again at 0.
    if (isSoftware && !flushesHeld && unflushedTriangles > TrianglesPerFlush) {
        glFlush();
        unflushedTriangles = 0;
        // Not again from inside: what it draws is counted too.
        if (const Action between = std::exchange(betweenFlushes, nullptr)) {
            between();
            betweenFlushes = between;
        }
    }
}

// The sum still grows while held; zeroing it on release keeps the next draw from flushing on
// account of the held pass.
void Device::HoldFlushes(bool held) {
    flushesHeld = held;
    // The change of target that ends a held pass hands it over.
    if (!held) unflushedTriangles = 0;
}

}  // namespace engine::gl
