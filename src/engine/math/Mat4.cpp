/*
 * Builds and inverts matrices, and moves boxes through them. Projections, inverse, transpose and
 * determinant go through glm, with ToGlm and FromGlm as the bridge, while Compose and
 * Bounds::Transformed are worked out directly.
 */
#include "engine/math/Mat4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Bounds.h"

namespace engine {
namespace {

glm::mat4 ToGlm(const Mat4& matrix) {
    // Relies on both types holding sixteen floats column by column; bit_cast refuses to compile if
    // the sizes differ.
    return std::bit_cast<glm::mat4>(matrix);
}

Mat4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Mat4>(matrix);
}

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // The first three columns are the turned x, y and z axes, each times its scale. The formula
    // assumes a unit quaternion.
    return {{Vec4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
             Vec4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
             Vec4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z,
             Vec4{position.x, position.y, position.z, 1}}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearClip, float farClip) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * DegToRad, aspect, nearClip, farClip));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearClip, farClip));
}

// Needs a determinant other than zero, which a matrix composed with a zero scale on some axis does
// not have.
Mat4 Mat4::Inverse() const {
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Mat4 Mat4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Mat4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Without this an empty box would become a single point, since its Center and Extents read as
    // zero.
    if (IsEmpty()) return {};
    const Vec3 center = matrix.Point(Center()), half = Extents();
    // Absolute values add up the farthest reach of each axis without visiting eight corners. A
    // half size of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x. Point drops
    // w, so the matrix must not be a projection.
    const Vec3 reach = Abs(matrix.columns[0].XYZ()) * half.x + Abs(matrix.columns[1].XYZ()) * half.y +
                       Abs(matrix.columns[2].XYZ()) * half.z;
    return {center - reach, center + reach};
}

}  // namespace engine
