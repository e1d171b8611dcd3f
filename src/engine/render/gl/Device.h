// The Device keeps meshes and textures on the graphics hardware, sets its state and counts what is drawn.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Programs.h"

namespace engine::gl {

// As the vertex shaders number them.
enum Attribute { PositionAttribute, NormalAttribute, UvAttribute, ColorAttribute, InstanceAttribute };

struct DrawState {
    enum class Faces { Front, Back, Both };

    BlendMode blend = BlendMode::Opaque;
    bool testsDepth = true;
    bool writesDepth = true;
    Faces faces = Faces::Front;
    bool mirrored = false;
    float depthOffset = 0;  // away from the eye, in pixels of slope

    static constexpr DrawState Flat(BlendMode blend = BlendMode::Opaque) { return {blend, false, false, Faces::Both}; }
    bool operator==(const DrawState&) const = default;
};

// Where a texture is shown. The quality settings touch only the scene's.
enum class TextureUse { Scene, Screen };

class Device {
public:
    Device();

    // A rasteriser on the processor, which shares it with the game.
    bool IsSoftware() const { return isSoftware; }

    Programs programs;
    RenderStats stats;
    // Called each time a software rasteriser is handed what has been drawn so far, to draw something else between.
    Action betweenFlushes;

    void SetState(const DrawState& wanted);
    // Null binds plain white.
    void Bind(TextureUnit unit, const Texture* texture, TextureUse use);
    void ClearDepth();
    void Clear(Color color);

    void UploadInstances(const DrawList& list);
    void Draw(const DrawList::Batch& batch);
    void DrawScreenTriangle();
    void Count(int triangles);
    // While held, a software rasteriser is handed what is drawn only when the target changes, as one piece.
    void HoldFlushes(bool held);

    static void SetAttribute(int attribute, int components, GLenum type, std::size_t stride, std::size_t offset);

private:
    float AnisotropyFor(TextureUse use) const;

    GlName instances{GlName::Kind::Buffer};
    // One for all meshes. The driver lays out one that is often changed differently from one that is not, and would
    // compile every vertex shader for both, the second time in the middle of a drive.
    GlName meshLayout{GlName::Kind::VertexArray};
    GlName noVertices{GlName::Kind::VertexArray};
    TexturePtr white;
    std::optional<DrawState> state;
    bool isSoftware = false;
    bool flushesHeld = false;
    int unflushedTriangles = 0;
    float maxAnisotropy = 1;
};

}  // namespace engine::gl
