/*
 * Turns a pose and lens into a clip matrix, and tests boxes against the six planes taken from such
 * a matrix.
 */
#include "engine/render/Viewpoint.h"

namespace engine {

Vec2 Viewpoint::HalfSize() const {
    const float height = lens.orthographic ? lens.orthographicSize : std::tan(lens.fieldOfView * 0.5f * DegToRad);
    return {height * aspect, height};
}

Mat4 Viewpoint::WorldToClip() const {
    const Quat back = pose.rotation.Inverse();
    const Mat4 worldToView = Mat4::Compose(back * -pose.position, back);
    if (!lens.orthographic) {
        return Mat4::Perspective(lens.fieldOfView, aspect, lens.nearClip, lens.farClip) * worldToView;
    }
    const Vec2 half = HalfSize();
    return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip) * worldToView;
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = worldToClip.Transposed();
    // Clip space keeps -w <= x <= w, and likewise y and z, so w + x and w - x give an axis its two
    // planes, positive inside.
    for (int axis = 0; axis < 3; axis++) {
        planes[axis * 2] = rows.columns[3] + rows.columns[axis];
        planes[axis * 2 + 1] = rows.columns[3] - rows.columns[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    for (const Vec4& plane : planes) {
        // Measures the corner farthest along the plane's normal; if even that is behind, the whole
        // box is out. The planes need no unit length, as only the sign counts.
        if (Dot(plane.XYZ(), center) + Dot(Abs(plane.XYZ()), extents) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine
