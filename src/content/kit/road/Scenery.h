// A piece of the world being put together: shapes by surface, props and colliders. Once baked it is a few merged
// meshes, and can be put into a scene again and again at little cost.
#pragma once

#include <map>

#include "content/kit/road/Paths.h"
#include "content/kit/road/Surfaces.h"
#include "engine/core/Object.h"

namespace engine {
class CollisionMesh;
}

namespace kit {

inline constexpr int GroundLayer = 9, SceneryLayer = 10;

// Something that stands in many places; all copies in view are one draw.
struct Prop {
    engine::MeshPtr mesh;
    float drawDistance = 150;  // m
    engine::Vec3 solid{};      // the size of a box that stands on its origin, or zero
    Surface surface = Surface::Plain;
    engine::MeshPtr closeUp{};   // shown in its place from nearby
    float closeUpDistance = 48;  // m
    bool receivesShadows = true;
};

class Scenery {
public:
    // What is added while this lives is modelled about the origin, and lands at the pose.
    class Frame {
    public:
        Frame(Scenery& scenery, const engine::Pose& pose);
        Frame(const Frame&) = delete;
        ~Frame() { scenery.frame = outer; }

    private:
        Scenery& scenery;
        engine::Pose outer;
    };

    float drawDistance = engine::Infinity;  // m, of the merged meshes
    bool castsShadows = true;

    // Keeps the shape's own mapping.
    void Add(Surface surface, Shape shape);
    // Maps it at the surface's size.
    void AddTiled(Surface surface, Shape shape);
    // Tiled, and driven on.
    void AddGround(Surface surface, Shape shape);
    // A ribbon of road along its own mapping, and driven on.
    void AddLanes(Shape ribbon);
    // A board four times as wide as high, unless `height` says otherwise, that is read looking along z.
    void AddSign(Sign sign, engine::Vec3 bottomCentre, float width, float height = 0);
    void Place(const Prop& prop, engine::Vec3 position, float yaw = 0, float scale = 1);
    void PlaceAt(const Prop& prop, const engine::Pose& pose) { props.push_back({prop, InWorld(pose), 1}); }

    // These are felt but not seen.
    void AddFloor(Shape shape);
    void AddObstacle(engine::Vec3 centre, engine::Vec3 size);
    // Its faces lie at those two offsets to the right of the path.
    void AddWall(const Path& path, float left, float right, float height);

    // Merges the shapes, by squares of that size so that those out of view are not drawn.
    void Bake(float squareSize = engine::Infinity);
    void BuildInto(engine::Object& root) const;

private:
    struct Placed {
        Prop prop;
        engine::Pose pose;
        float scale;
    };
    struct Obstacle {
        engine::Pose pose;
        engine::Vec3 size;
    };

    engine::Pose InWorld(const engine::Pose& local) const;
    Shape InWorld(Shape shape) const;

    engine::Pose frame;
    std::map<Surface, Shape> shapes;
    Shape floor;
    std::vector<Placed> props;
    std::vector<Obstacle> obstacles;
    std::vector<std::pair<Surface, engine::MeshPtr>> meshes;
    std::shared_ptr<const engine::CollisionMesh> floorMesh;
};

}  // namespace kit
