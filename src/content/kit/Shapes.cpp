/*
 * Builds shapes from outlines and rows of points. All but the plain box and the flat Polygon come
 * down to Loft, which spans quads between neighbouring rows: Lathe spins a profile into such rows,
 * Sweep carries one along a path, and Extrude and BevelledBox stack rings and close the ends with
 * Polygon. The direction of an outline decides which way its faces look, so Extrude and Polygon
 * first turn theirs anticlockwise. Coinciding points are normal here, since AddQuad drops what has
 * no area.
 */
#include "content/kit/Shapes.h"

#include <algorithm>

using namespace engine;

namespace kit {
namespace {

Outline Anticlockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

Path ClosedAtDepth(const Outline& outline, float z) {
    Path ring;
    for (const Vec2 point : outline) ring.push_back({point.x, point.y, z});
    // The repeated point lets Loft close the ring. The outline must not be empty.
    ring.push_back(ring.front());
    return ring;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    // A point on a straight line passes as an ear: its triangle has no area and is not added, but
    // the point is cleared away. The strict tests below keep the ear's own corners from blocking
    // it.
    if (Cross(b - a, c - b) < 0) return false;
    return std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
        return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
    });
}

Shape BevelledBox(Vec3 half, float bevel) {
    const Vec3 inner = half - Vec3::One * bevel;
    const auto ring = [](float x, float y, float z, float cutX, float cutY) {
        return ClosedAtDepth(
            {{x, -cutY}, {x, cutY}, {cutX, y}, {-cutX, y}, {-x, cutY}, {-x, -cutY}, {-cutX, -y}, {cutX, -y}}, z);
    };
    // In the first and last ring the eight points fall onto four, so the box's corners close with
    // single triangles. With half sides of 0.5 and a bevel of 0.1, those rings reach out to 0.4.
    Shape box =
        Loft({ring(inner.x, inner.y, -half.z, inner.x, inner.y), ring(half.x, half.y, -inner.z, inner.x, inner.y),
              ring(half.x, half.y, inner.z, inner.x, inner.y), ring(inner.x, inner.y, half.z, inner.x, inner.y)});
    Shape end = Polygon(Rectangle(-inner.XY(), inner.XY())).Move({0, 0, half.z});
    // The left Add runs first and copies the end while it still faces +z; Scale then mirrors that
    // same shape in place to face -z.
    return box.Add(end).Add(end.Scale({1, 1, -1}));
}

}  // namespace

Outline Rectangle(Vec2 low, Vec2 high, float cornerRadius) {
    if (cornerRadius <= 0) return {low, {high.x, low.y}, high, {low.x, high.y}};
    constexpr float SmallRadius = 0.025f;  // a corner this tight is only cut off
    const int steps = cornerRadius <= SmallRadius ? 1 : 2;
    const Vec2 inset{cornerRadius, cornerRadius};
    // The radius may be at most half the shorter side, or these centres cross over. They start at
    // `low` and run anticlockwise, in step with the quarter turns from Pi below.
    const Outline centres = Rectangle(low + inset, high - inset);
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = Pi + (corner + static_cast<float>(step) / steps) * Pi / 2;
            outline.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * cornerRadius);
        }
    }
    return outline;
}

Outline Circle(Vec2 centre, float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * i / sides;
        outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return outline;
}

Outline Grown(const Outline& outline, float distance) {
    const int count = static_cast<int>(outline.size());
    const float side = Sign(SignedArea(outline));
    const auto edgeNormal = [&](int from) {
        const Vec2 along = (outline[Wrap(from + 1, count)] - outline[Wrap(from, count)]).Normalized();
        return Vec2{along.y, -along.x} * side;
    };
    Outline grown;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(i - 1), after = edgeNormal(i);
        // Moves the point so that both its edges shift by `distance`. At a right angle the dot
        // product is 0, and the point moves that far along each normal; on a straight line it is
        // 1, and the doubled normal is halved. An outline that doubles back brings the divisor to
        // zero. The count and order of points stay, which lets Extrude loft from cap to wall.
        grown.push_back(outline[i] + (before + after) * (distance / (1 + Dot(before, after))));
    }
    return grown;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // Positive for anticlockwise outlines. A rectangle of 2 by 1 from the origin gives 0 + 2 + 2 +
    // 0, thus an area of 2.
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

Shape Box(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = size / 2;
    if (bevel > 0) return BevelledBox(half, std::min({bevel, half.x, half.y, half.z})).Move(centre);
    Shape box;
    for (const Vec3 normal : {Vec3::Right, Vec3::Left, Vec3::Up, Vec3::Down, Vec3::Forward, Vec3::Back}) {
        // Must not be parallel to the normal, or the cross product below is zero and the face has
        // no width.
        const Vec3 upward = normal.y == 0 ? Vec3::Up : Vec3::Forward;
        const Vec3 middle = centre + Scale(normal, half), up = Scale(upward, half),
                   right = Scale(Cross(normal, upward), half);
        box.AddQuad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
    }
    return box;
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section) {
    const Vec3 along = to - from;
    // An upright beam needs another up, as one along its own length would leave its roll
    // undefined.
    const Vec3 up = along.XZ().Length() > TinyLength ? Vec3::Up : Vec3::Forward;
    return Box({}, {section.x, section.y, along.Length()}).Turn(Quat::LookRotation(along, up)).Move((from + to) / 2);
}

Shape Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // Lies between the 60 degrees at which a hexagon's sides meet and the 90 at a cylinder's rim,
    // so six or more sides are shaded round while the rim stays sharp.
    constexpr float KeepsEndsSharp = 65;
    const float length = Distance(from, to);
    return Lathe({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, sides, KeepsEndsSharp)
        .Turn(Quat::FromTo(Vec3::Up, to - from))
        .Move(from);
}

Shape Sphere(Vec3 centre, float radius, int sides) {
    const int bands = std::max(2, sides / 2);
    Outline profile;
    for (int i = 0; i <= bands; ++i)
        profile.push_back(Vec2{std::sin(Pi * i / bands), -std::cos(Pi * i / bands)} * radius);
    return Lathe(profile, sides, 180).Move(centre);
}

Shape Polygon(const Outline& outline) {
    Outline rest = Anticlockwise(outline);
    Shape face;
    // `misses` counts failures in a row. A whole round without an ear, as a self-crossing outline
    // can cause, ends the loop with what was clipped so far.
    for (int i = 0, misses = 0; rest.size() >= 3 && misses < static_cast<int>(rest.size());) {
        const int count = static_cast<int>(rest.size());
        i = Wrap(i, count);
        const Vec2 a = rest[Wrap(i - 1, count)], b = rest[i], c = rest[Wrap(i + 1, count)];
        if (IsEar(rest, a, b, c)) {
            face.AddTriangle({a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0});
            rest.erase(rest.begin() + i);
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return face;
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    const Outline wall = Anticlockwise(outline), cap = bevel > 0 ? Grown(wall, -bevel) : wall;
    const float half = depth / 2;
    // With depth 1 and bevel 0.1 the rings lie at -0.5, -0.4, 0.4 and 0.5, so the depth must hold
    // twice the bevel. Without a bevel the outer pairs coincide, and their quads are dropped.
    Shape solid = Loft({ClosedAtDepth(cap, -half), ClosedAtDepth(wall, bevel - half), ClosedAtDepth(wall, half - bevel),
                        ClosedAtDepth(cap, half)});
    Shape end = Polygon(cap).Move({0, 0, half});
    return solid.Add(end).Add(end.Scale({1, 1, -1}));
}

Shape ExtrudeSideways(const Outline& outline, float width, float bevel) {
    return Extrude(outline, width, bevel).Turn(0, -90, 0);
}

Shape Lathe(const Outline& profile, int sides, float creaseDegrees) {
    std::vector<Path> rows;
    for (const Vec2 point : profile) {
        Path& ring = rows.emplace_back();
        // The minus sets the ring's direction so that a profile that rises faces outward.
        for (const Vec2 round : Circle({}, point.x, sides)) ring.push_back({round.x, point.y, -round.y});
        ring.push_back(ring.front());
    }
    return Loft(rows).Smooth(creaseDegrees);
}

// All rows need the same number of points, at least two.
Shape Loft(const std::vector<Path>& rows) {
    Shape skin;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        const Path &low = rows[row], &high = rows[row + 1];
        const Vec2 cell{1.0f / (low.size() - 1), 1.0f / (rows.size() - 1)};
        for (std::size_t i = 0; i + 1 < low.size(); ++i) {
            const std::size_t first = skin.triangles.size();
            skin.AddQuad(low[i], low[i + 1], high[i + 1], high[i]);
            for (std::size_t added = first; added < skin.triangles.size(); ++added) {
                // AddQuad maps v along the row and u across to the next one, so they are swapped
                // here. In rows of five points, low[1] gets u = 0.25.
                for (Vertex& v : skin.triangles[added].corners) v.uv = Scale({i + v.uv.y, row + v.uv.x}, cell);
            }
        }
    }
    return skin;
}

Shape Sweep(const Outline& profile, const Path& path) {
    const std::size_t last = path.size() - 1;
    const auto rightOf = [&](std::size_t from) { return Cross(Vec3::Up, path[from + 1] - path[from]).Normalized(); };
    std::vector<Path> rows;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = rightOf(i > 0 ? i - 1 : 0), after = rightOf(std::min(i, last - 1));
        // Lengthens the offset at a bend to keep the width of both stretches: at a right angle it
        // is 1.41 long. The path needs two points or more, and may neither run straight up, where
        // there is no right, nor turn straight back, where the divisor is zero.
        const Vec3 right = (before + after) / (1 + Dot(before, after));
        Path& row = rows.emplace_back();
        for (const Vec2 point : profile) row.push_back(path[i] + right * point.x + Vec3::Up * point.y);
    }
    return Loft(rows);
}

}  // namespace kit
