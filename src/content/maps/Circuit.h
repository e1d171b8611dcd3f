// A closed track, and what both tracks have along it.
#pragma once

#include "content/maps/MapParts.h"

namespace content {

class Circuit {
public:
    // The stretch of one bend.
    struct Corner {
        kit::Path path;
        float inside;  // 1 when it turns right, -1 when left
    };
    using Height = float (*)(engine::Vec2 point);

    // `start` lies on the straight that leads from the last bend to the first.
    Circuit(const std::vector<kit::Bend>& bends, engine::Vec2 start, float width, Height height);

    const kit::Path& Centre() const { return centre; }
    float HalfWidth() const { return halfWidth; }
    // Those tighter than that radius.
    std::vector<Corner> Corners(float radius) const;
    // The spawn and the laps.
    MapData Data() const;
    // Lifts what was laid out level onto the land.
    engine::Vec3 Draped(engine::Vec3 point) const { return point + engine::Vec3::Up * height(point.XZ()); }
    kit::Path Draped(kit::Path path) const;
    kit::Shape Draped(kit::Shape shape) const;

    // The asphalt with its lines, kerbs and rubber, the grid and the gantry.
    void AddTrack(kit::Scenery& scenery, int marksPerCorner) const;
    // Grass that far below the track, and hills round it.
    void AddLand(kit::Scenery& scenery, engine::Rect area, float cellSize, float below) const;
    void AddWoods(kit::Scenery& scenery, engine::Rect area, int tries,
                  const std::function<bool(engine::Vec3)>& isFree) const;
    // A row of garages under a terrace, on the frame's origin and seen looking along z.
    static void AddPits(kit::Scenery& scenery, int garages);
    void Draw(kit::MapPicture& picture) const;

private:
    void AddKerb(kit::Scenery& scenery, const kit::Path& path, float side) const;
    void AddGrid(kit::Scenery& scenery) const;

    kit::Path centre;  // level
    float halfWidth;
    Height height;
};

}  // namespace content
