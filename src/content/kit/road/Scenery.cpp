/*
 * Gathers shapes, props and collision boxes, moving each into the scenery's space by the current
 * frame as it is added. Bake then turns the gathered shapes into drawn meshes and the floor into
 * one collision mesh, and BuildInto makes objects from the results. Shapes and floor appear only
 * if Bake has run in between; props and obstacles need no baking. BuildInto changes nothing in the
 * scenery, so it can be repeated, and the objects share the same meshes.
 */
#include "content/kit/road/Scenery.h"

#include "content/kit/Solid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/LodGroup.h"

using namespace engine;

namespace kit {
namespace {

// Low, so that a car that brushes a wall slides along it.
constexpr float WallFriction = 0.08f;

constexpr float MarkingDistance = 120;  // m

// Resets all but the position, so that corners which differ only in normal, colour or mapping
// become equal. The shape must not be empty, as the first submesh supplies the triangles.
std::shared_ptr<const CollisionMesh> CollisionMeshOf(Shape shape) {
    const MeshPtr welded = shape.ForEachVertex([](Vertex& v) { v = {v.position}; }).ToMesh();
    std::vector<Vec3> points;
    for (const Vertex& vertex : welded->vertices) points.push_back(vertex.position);
    return std::make_shared<CollisionMesh>(points, welded->subMeshes.front());
}

void MakeSolid(Object& object, Vec3 size, Vec3 centre) {
    object.SetLayer(SceneryLayer);
    object.Add<BoxCollider>(size, centre).friction = WallFriction;
}

// Both levels of detail cast the shadow of the usual mesh, so the shadow keeps its form when the
// close-up takes over.
void Show(Object& object, const Prop& prop, bool castsShadow) {
    const auto add = [&](const MeshPtr& mesh) -> Renderer& {
        auto& renderer = object.Add<MeshRenderer>(mesh, MaterialOf(prop.surface));
        renderer.drawDistance = prop.drawDistance;
        renderer.receiveShadows = prop.receivesShadows;
        if (castsShadow)
            renderer.shadowMesh = prop.mesh;
        else
            renderer.shadowCasting = ShadowCasting::Off;
        return renderer;
    };
    Renderer& usual = add(prop.mesh);
    // The close-up serves up to its distance and the usual mesh from there on. The prop's draw
    // distance is set on both renderers separately.
    if (prop.closeUp)
        object.Add<LodGroup>().levels = {{prop.closeUpDistance, {add(prop.closeUp)}}, {Infinity, {usual}}};
}

Object& AddAt(Object& parent, std::string name, const Pose& pose) {
    Object& child = parent.AddChild(std::move(name), pose.position);
    child.transform().SetLocalRotation(pose.rotation);
    return child;
}

}  // namespace

// Frames nest: inside one at (10, 0, 0) with a yaw of 90, another at (0, 0, 5) lands at (15, 0,
// 0). Each restores the frame it found, so they must end in the reverse order of their making.
Scenery::Frame::Frame(Scenery& scenery, const Pose& pose) : scenery(scenery), outer(scenery.frame) {
    scenery.frame = scenery.InWorld(pose);
}

Pose Scenery::InWorld(const Pose& local) const {
    return {frame.position + frame.rotation * local.position, frame.rotation * local.rotation};
}

Shape Scenery::InWorld(Shape shape) const {
    // Turning comes before moving, because it is done about the origin.
    if (frame.rotation != Quat::Identity) shape.Turn(frame.rotation);
    shape.Move(frame.position);
    return shape;
}

void Scenery::Add(Surface surface, Shape shape) {
    shapes[surface].Add(InWorld(std::move(shape)));
}

// Maps the shape before Add moves it, so the tiling follows the piece's own axes even in a turned
// frame.
void Scenery::AddTiled(Surface surface, Shape shape) {
    shape.MapByBox(TileSizeOf(surface));
    Add(surface, std::move(shape));
}

void Scenery::AddGround(Surface surface, Shape shape) {
    // The floor takes its copy first, since the next line gives the shape away.
    AddFloor(shape);
    AddTiled(surface, std::move(shape));
}

void Scenery::AddLanes(Shape ribbon) {
    AddFloor(ribbon);
    // The ribbon arrives mapped in metres; with a tile of 8 m, a point 20 m along gets 2.5.
    Add(Surface::Road, ribbon.ForEachVertex([](Vertex& v) { v.uv /= TileSizeOf(Surface::Road); }));
}

void Scenery::AddSign(Sign sign, Vec3 bottomCentre, float width, float height) {
    const Vec3 half = Vec3::Right * (width / 2);
    // A height of zero or less means a quarter of the width, so a 6 m board is 1.5 m high.
    Add(Surface::Signs, Upright(bottomCentre - half, bottomCentre + half, height > 0 ? height : width / 4, UvOf(sign)));
}

void Scenery::Place(const Prop& prop, Vec3 position, float yaw, float scale) {
    props.push_back({prop, InWorld(Standing(position, yaw)), scale});
}

void Scenery::AddFloor(Shape shape) {
    floor.Add(InWorld(std::move(shape)));
}

void Scenery::AddObstacle(Vec3 centre, Vec3 size) {
    obstacles.push_back({InWorld(Pose{centre}), size});
}

// Lays one box along each segment, turned and tilted with it. `right` must exceed `left`, as their
// difference is the thickness. A wall 3 m high gets a box of 4 m centred at 1 m, so it reaches
// from -1 to 3 and leaves no gap where the ground dips a little.
void Scenery::AddWall(const Path& path, float left, float right, float height) {
    constexpr float Footing = 1;  // m below the ground
    const Path middle = Offset(path, (left + right) / 2);
    for (std::size_t i = 1; i < middle.size(); ++i) {
        const Vec3 step = middle[i] - middle[i - 1];
        const Frame piece(*this, {middle[i - 1] + step / 2, Quat::LookRotation(step)});
        AddObstacle({0, (height - Footing) / 2, 0}, {right - left, height + Footing, step.Length()});
    }
}

void Scenery::Bake(float squareSize) {
    for (const auto& [surface, shape] : shapes) {
        std::map<std::pair<int, int>, Shape> squares;
        for (const Shape::Triangle& triangle : shape.triangles) {
            // A triangle goes whole to the square nearest its centre: with squares of 50 m, x = 80
            // gives 1.6 and so square 2, from 75 to 125. An infinite size gives 0 for all, hence
            // one mesh per surface.
            const Vec3 square = triangle.Centre() / squareSize;
            squares[{RoundToInt(square.x), RoundToInt(square.z)}].triangles.push_back(triangle);
        }
        for (const auto& square : squares) {
            MeshPtr mesh = square.second.ToMesh();
            mesh->drawnOnly = true;
            meshes.emplace_back(surface, std::move(mesh));
        }
    }
    shapes.clear();
    if (!floor.IsEmpty()) floorMesh = CollisionMeshOf(std::exchange(floor, {}));
}

void Scenery::BuildInto(Object& root) const {
    for (const auto& [surface, mesh] : meshes) {
        MeshRenderer& renderer = Solid(root, "Surface", mesh, MaterialOf(surface));
        renderer.drawDistance = surface == Surface::Marking ? MarkingDistance : drawDistance;
        if (!castsShadows || !CastsShadow(surface)) renderer.shadowCasting = ShadowCasting::Off;
    }
    for (const auto& [prop, pose, scale] : props) {
        Object& object = AddAt(root, "Prop", pose);
        object.transform().SetLocalScale(Vec3::One * scale);
        Show(object, prop, castsShadows);
        // The collider is centred on its box, so it is raised by half its height to stand on the
        // prop's origin.
        if (prop.solid != Vec3::Zero) MakeSolid(object, prop.solid, {0, prop.solid.y / 2, 0});
    }
    for (const auto& [pose, size] : obstacles) MakeSolid(AddAt(root, "Obstacle", pose), size, {});
    if (!floorMesh) return;
    Object& ground = root.AddChild("Ground");
    ground.SetLayer(GroundLayer);
    ground.Add<MeshCollider>(floorMesh);
}

}  // namespace kit
