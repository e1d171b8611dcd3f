/*
 * Finds the squared distance from each pixel to the nearest ink and to the nearest gap, then
 * writes the signed difference as bytes at half the size. Working in squares lets a pass down the
 * columns and a pass along the rows, fed with the first one's results, give the distance in the
 * plane.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float Far = 1e12f;

// Exact squared distance transform of one row or column: the lower envelope of the parabolas rooted at its samples.
class LineTransform {
public:
    explicit LineTransform(int longest) : samples(longest), roots(longest), bounds(longest + 1) {}

    // The results overwrite the line, so its values are copied out first. `stride` is 1 along a
    // row and the bitmap's width down a column.
    void Run(float* line, int stride, int count) {
        for (int i = 0; i < count; ++i) samples[i] = line[i * stride];
        FindEnvelope(count);
        for (int i = 0, piece = 0; i < count; ++i) {
            while (bounds[piece + 1] < static_cast<float>(i)) ++piece;
            const int root = roots[piece];
            line[i * stride] = samples[root] + static_cast<float>((i - root) * (i - root));
        }
    }

private:
    void FindEnvelope(int count) {
        roots[0] = 0;
        bounds[0] = -Far;
        bounds[1] = Far;
        // A root whose stretch would end at or before its own start is nowhere the lowest, so the
        // new one replaces it. The closing bound of Far stops the search in Run.
        for (int i = 1, last = 0; i < count; ++i) {
            while (last > 0 && Crossing(roots[last], i) <= bounds[last]) --last;
            const float crossing = Crossing(roots[last], i);
            roots[++last] = i;
            bounds[last] = crossing;
            bounds[last + 1] = Far;
        }
    }

    // Where the two parabolas meet: roots 0 and 4 with equal samples give 16 / 8 = 2. `b` must be
    // greater than `a`.
    float Crossing(int a, int b) const {
        return (samples[b] - samples[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> samples;
    std::vector<int> roots;
    std::vector<float> bounds;
};

// Partly covered pixels start at their estimated distance from the outline, which keeps curves smooth.
std::vector<float> SquaredDistances(const Bitmap& coverage, bool toInk) {
    std::vector<float> field(coverage.pixels.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const int covered = toInk ? coverage.pixels[i] : 255 - coverage.pixels[i];
        // A coverage of 64 gives a gap of about 0.25, and 128 or more gives 0. A pixel with none
        // starts at Far, to take its distance from others.
        const float gap = std::max(0.0f, 0.5f - static_cast<float>(covered) / 255.0f);
        field[i] = covered == 0 ? Far : gap * gap;
    }
    LineTransform transform(std::max(coverage.width, coverage.height));
    for (int x = 0; x < coverage.width; ++x) transform.Run(&field[x], coverage.width, coverage.height);
    for (int y = 0; y < coverage.height; ++y) transform.Run(&field[y * coverage.width], 1, coverage.width);
    return field;
}

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& coverage, float spread) {
    const std::vector<float> outside = SquaredDistances(coverage, true);
    const std::vector<float> inside = SquaredDistances(coverage, false);
    const auto depth = [&](int i) { return std::sqrt(inside[i]) - std::sqrt(outside[i]); };

    Bitmap result{coverage.width / 2, coverage.height / 2, {}};
    result.pixels.reserve(coverage.pixels.size() / 4);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const int upper = 2 * (y * coverage.width + x);
            const int lower = upper + coverage.width;
            // Dividing by 8 averages four depths and halves them into result pixels. With a spread
            // of 5, a distance of 2.5 gives level 0.75 and byte 191.
            const float distance = (depth(upper) + depth(upper + 1) + depth(lower) + depth(lower + 1)) / 8.0f;
            const float level = std::clamp(0.5f + 0.5f * distance / spread, 0.0f, 1.0f);
            result.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255.0f)));
        }
    }
    return result;
}

}  // namespace engine::ui
