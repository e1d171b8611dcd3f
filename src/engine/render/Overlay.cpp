#include "engine/render/Overlay.h"

namespace engine {

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                           std::span<const std::uint32_t> cornerIndices) {
    if (cornerIndices.empty()) return;
    if (batches.empty() || batches.back().style != style) {
        batches.push_back({style, static_cast<std::uint32_t>(indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t index : cornerIndices) indices.push_back(first + index);
    batches.back().indexCount += static_cast<std::uint32_t>(cornerIndices.size());
}

void Overlay::AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> corners) {
    static constexpr std::uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) AddTriangles(style, corners.subspan(i, 4), QuadIndices);
}

void Overlay::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace engine
