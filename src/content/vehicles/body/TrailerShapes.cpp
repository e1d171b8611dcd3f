/*
 * Builds a semi-trailer's running gear, headboard and closed load box from simple solids placed by
 * the frame's halfLength. The rear end lies at z = -halfLength, and most parts are measured from
 * there, so the axles keep their distance from the rear at any length. Parts on the centre line go
 * straight into the whole, while paired parts are modelled on the +x side and mirrored in one step
 * at the end.
 */
#include "content/vehicles/body/TrailerShapes.h"

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float WheelRadius = 0.5f, WheelWidth = 0.34f, AxleSpacing = 1.2f, RearOverhang = 1.6f;

Shape RearLamps(float z) {
    const auto lens = [&](float from, float to, Finish finish) {
        return Finished(Polygon(Rectangle({from, 0.88f}, {to, 1.02f})).Flip().Move({0, 0, z}), finish);
    };
    return lens(0.68f, 1.0f, Finish::Tail).Add(lens(1.02f, 1.18f, Finish::Indicator));
}

}  // namespace

std::vector<WheelPlace> TrailerFrame::Wheels() const {
    std::vector<WheelPlace> wheels;
    // With a halfLength of 5 the axles stand at z -2.2 and -3.4. The wheel centres lie at x 1.08
    // either way, which leaves the outer faces at 1.25, just inside the deck's 1.27.
    for (const float z : {RearOverhang + AxleSpacing, RearOverhang}) {
        for (const float side : {-1.0f, 1.0f}) {
            wheels.push_back(
                {{side * (HalfWidth - WheelWidth / 2 - 0.02f), WheelRadius, z - halfLength}, WheelRadius, WheelWidth});
        }
    }
    return wheels;
}

Shape TrailerFrame::Chassis(Detail detail) const {
    const float underside = DeckY - DeckThickness, bogieZ = RearOverhang + AxleSpacing / 2 - halfLength;
    Shape whole =
        Finished(Box({0, DeckY - DeckThickness / 2, 0}, {2 * HalfWidth, DeckThickness, 2 * halfLength}), Finish::Grey);
    whole.Add(Finished(Box({0, 0.96f, 0.06f - halfLength}, {2 * HalfWidth - 0.06f, 0.36f, 0.08f}), Finish::Black));
    Shape half = RearLamps(-halfLength - 0.01f);
    if (detail <= Detail::Middle) {
        half.Add(Finished(
            Box({0.45f, underside - 0.2f, (LegsZ() - halfLength) / 2 + 0.1f}, {0.14f, 0.4f, LegsZ() + halfLength}),
            Finish::Black));
        whole.Add(Finished(Box({0, WheelRadius, bogieZ}, {1.8f, 0.3f, AxleSpacing + 0.3f}), Finish::Black));
    }
    if (detail <= Detail::Near) {
        // The guard fills the space between wheels and legs: z -1.45 to 1.5 for a halfLength of 5.
        // Both ends depend on the length, and below a halfLength of 3.525 guardTo would lie behind
        // guardFrom.
        const float guardFrom = bogieZ + AxleSpacing + 0.15f, guardTo = LegsZ() - 0.2f, x = HalfWidth - 0.04f;
        half.Add(Finished(Beam({x, 0.6f, guardFrom}, {x, 0.6f, guardTo}, {0.04f, 0.1f}).Repeat({0, 0.26f, 0}, 2),
                          Finish::Steel));
        half.Add(Finished(Box({x - 0.04f, 0.85f, guardFrom + 0.2f}, {0.04f, 0.6f, 0.08f})
                              .Repeat({0, 0, guardTo - guardFrom - 0.4f}, 2),
                          Finish::Black));
        half.Add(Finished(Box({x - 0.15f, 0.72f, bogieZ - AxleSpacing}, {0.38f, 0.84f, 0.03f}), Finish::Black));
        half.Add(Finished(Box({0.45f, 0.66f, 0.08f - halfLength}, {0.08f, 0.3f, 0.08f}), Finish::Black));
        // Four lamps with the outer two 0.6 from the ends: for a halfLength of 5 they sit at z
        // -4.4, -1.47, 1.47 and 4.4.
        half.Add(Finished(Box({HalfWidth, DeckY - 0.08f, 0.6f - halfLength}, {0.02f, 0.06f, 0.14f})
                              .Repeat({0, 0, (2 * halfLength - 1.2f) / 3}, 4),
                          Finish::Amber));
        whole.Add(Finished(Box({0, 0.5f, 0.05f - halfLength}, {2.3f, 0.12f, 0.1f}), Finish::Red));
    }
    // Mirror keeps the +x side and adds its twin, so a part that spans the centre line would be
    // doubled if it were put in half.
    return whole.Add(half.Mirror());
}

Shape TrailerFrame::Headboard(float topY) const {
    return Finished(Box({0, (DeckY + topY) / 2, halfLength - 0.03f}, {2 * HalfWidth - 0.02f, topY - DeckY, 0.08f}),
                    Finish::Paint);
}

Shape TrailerFrame::ClosedBox(Detail detail) const {
    const float middleY = (DeckY + RoofY) / 2, height = RoofY - DeckY;
    Shape box = Finished(Box({0, middleY, 0}, {2 * HalfWidth, height, 2 * halfLength}), Finish::Paint);
    if (detail == Detail::Far) return box;
    const Outline flash{
        {1.2f - halfLength, 2.0f}, {halfLength - 2.4f, 2.0f}, {halfLength - 1.2f, 3.1f}, {2.4f - halfLength, 2.6f}};
    // The outline is drawn as {z, y}, and the turn lays its first axis along the trailer. The 0.02
    // gap keeps it from sharing a plane with the wall, where the two would flicker.
    Shape half = Finished(Polygon(flash).Turn(0, -90, 0).Flip().Move({HalfWidth + 0.02f, 0, 0}), Finish::Blue);
    if (detail == Detail::Near) {
        half.Add(Finished(Box({0.25f, middleY, -halfLength}, {0.04f, height - 0.1f, 0.06f}).Repeat({0.55f, 0, 0}, 2),
                          Finish::Steel));
        half.Add(Finished(Box({HalfWidth - 0.03f, middleY, 0.03f - halfLength}, {0.1f, height, 0.1f})
                              .Repeat({0, 0, 2 * halfLength - 0.06f}, 2),
                          Finish::Steel));
        // It reaches x 1.295 and y 3.97, a little beyond the corner posts' 1.29 and 3.95, so the
        // overlapping faces do not coincide.
        half.Add(Finished(Box({HalfWidth - 0.03f, RoofY - 0.03f, 0}, {0.11f, 0.1f, 2 * halfLength}), Finish::Steel));
    }
    return box.Add(half.Mirror());
}

}  // namespace content
