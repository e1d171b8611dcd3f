// What a vehicle looks like: assets/data/vehicles/<id>.json. Everything is in metres and describes the right half; the
// origin is on the ground, z runs to the nose, and curves are functions of z.
#pragma once

#include "content/vehicles/Finish.h"
#include "engine/math/Curve.h"
#include "engine/storage/Assets.h"

namespace content {

struct AxleDescription {
    float z = 0;
    float radius = 0.33f;
    float width = 0.22f;
    float x = 0;  // of the wheel's centre; 0 sets it flush with the body

    void Fields(engine::Archive& a) { a("z", z)("radius", radius)("width", width)("x", x); }
};

// The body below the windows: a stack of rings round the plan, closed by bonnet and boot.
struct HullDescription {
    // Where each ring lies between floor and shoulder.
    static constexpr std::array RingHeights{0.0f, 0.1f, 0.28f, 0.46f, 0.62f, 0.76f, 0.87f, 0.95f, 1.0f};
    using RingInsets = std::array<float, RingHeights.size()>;

    float nose = 2, tail = -2;
    engine::Vec2 noseCorner{0.24f, 0.26f}, tailCorner{0.2f, 0.2f};  // radii in plan: across, along
    float noseBow = 0.1f, tailBow = 0.05f;                          // how far the corners lie behind the middle
    engine::Curve halfWidth, shoulder, centre, floor;
    RingInsets flank{0.05f, 0.025f, 0.015f, 0.008f, 0.003f, 0, 0.02f, 0.05f, 0.1f};
    RingInsets noseProfile{0.05f, 0.02f, 0.005f, 0, 0.01f, 0.025f, 0.05f, 0.09f, 0.17f};
    RingInsets tailProfile{0.08f, 0.03f, 0.005f, 0, 0.03f, 0.04f, 0.045f, 0.06f, 0.1f};
    std::vector<int> creases;  // rings with a sharp line, in rising order

    void Fields(engine::Archive& a) {
        a("nose", nose)("tail", tail)("noseCorner", noseCorner)("tailCorner", tailCorner)("noseBow", noseBow);
        a("tailBow", tailBow)("halfWidth", halfWidth)("shoulder", shoulder)("centre", centre)("floor", floor);
        a("flank", flank)("noseProfile", noseProfile)("tailProfile", tailProfile)("creases", creases);
    }
};

// The glasshouse.
struct CabinDescription {
    engine::Vec2 base, roof;  // z of the front and the rear end
    engine::Curve roofLine;
    float roofHalfWidth = 0.6f;
    float bow = 0.18f;                  // of the windscreen, in plan
    float tailTaper = 0.92f;            // width at the rear, as a share
    engine::Vec2 glassEnd;              // where the side windows end: z at the base, z at the roof
    std::vector<engine::Vec2> pillars;  // the same, from front to rear
    float rearGlass = 0.86f;            // share of the width; 0 for none
    bool fastback = false;              // the rear window stops short of the deck
    int louvres = 0;
    Finish frame = Finish::Black, roofFinish = Finish::Paint;

    void Fields(engine::Archive& a) {
        a("base", base)("roof", roof)("roofLine", roofLine)("roofHalfWidth", roofHalfWidth)("bow", bow);
        a("tailTaper", tailTaper)("glassEnd", glassEnd)("pillars", pillars)("rearGlass", rearGlass);
        a("fastback", fastback)("louvres", louvres)("frame", frame)("roofFinish", roofFinish);
    }
};

// Front and rear are drawn in x and y, the side in z and y, the top in x and z.
enum class View { Front, Rear, Side, Top };
ENUM_NAMES(View, Front, Rear, Side, Top)

// A lamp, grille, vent or seam, projected onto the body. It has one of rect, disc, poly, line and plate.
struct Marking {
    View on = View::Front;
    Finish finish = Finish::Black;
    std::vector<float> rect;   // two opposite corners
    std::vector<float> disc;   // centre and radius
    std::vector<float> poly;   // convex; one that begins and ends on the centre line is continued across it
    std::vector<float> line;   // a seam through these points
    std::vector<float> plate;  // the centre of a number plate
    float round = 0;           // corner radius of a rect
    float depth = 0;           // sunk below 0, raised above
    bool ramp = false;         // rises from nothing at its front end
    int slats = 0;             // shows a rect as that many bars
    std::optional<Finish> border;

    void Fields(engine::Archive& a) {
        a("on", on)("finish", finish)("rect", rect)("disc", disc)("poly", poly)("line", line)("plate", plate);
        a("round", round)("depth", depth)("ramp", ramp)("slats", slats)("border", border);
    }
};

// A box bolted on: chassis, tanks, load space, light bar.
struct Fitting {
    engine::Vec3 at, size;
    float bevel = 0;
    Finish finish = Finish::Black;
    bool far = false;  // large enough to be kept at every distance

    void Fields(engine::Archive& a) { a("at", at)("size", size)("bevel", bevel)("finish", finish)("far", far); }
};

enum class StockSpoiler { None, Lip, Wing, Roof };
ENUM_NAMES(StockSpoiler, None, Lip, Wing, Roof)

struct VehicleDescription : engine::Asset {
    // Throws for an unknown id.
    static const VehicleDescription& Of(std::string_view id) {
        return engine::Assets::Require<VehicleDescription>("vehicles/" + std::string(id));
    }

    std::string brand, model;
    engine::Color paint = engine::Color::White;  // as it leaves the factory
    std::string rim = "steel";
    float rimSize = 0.5f;                // 0..1
    std::vector<AxleDescription> axles;  // from front to rear
    HullDescription hull;
    CabinDescription cabin;
    std::vector<float> doors;             // z of each door's edge, from front to rear
    engine::Vec2 bumperLine{0.5f, 0.6f};  // the top of the front and the rear bumper
    std::optional<Finish> bumperBar;
    Finish mirrors = Finish::Paint;
    StockSpoiler spoiler = StockSpoiler::None;
    bool customisable = true;
    std::vector<engine::Vec2> exhausts;  // x and y on the tail
    float exhaustRadius = 0.04f;
    std::vector<Marking> details, frontBumper, rearBumper;
    std::vector<Fitting> fittings;
    std::optional<engine::Vec3> hitch;

    void Fields(engine::Archive& a) override {
        a("brand", brand)("model", model)("paint", paint)("rim", rim)("rimSize", rimSize)("axles", axles)("hull", hull)(
            "cabin", cabin);
        a("doors", doors)("bumperLine", bumperLine)("bumperBar", bumperBar)("mirrors", mirrors)("spoiler", spoiler);
        a("customisable", customisable)("exhausts", exhausts)("exhaustRadius", exhaustRadius)("details", details);
        a("frontBumper", frontBumper)("rearBumper", rearBumper)("fittings", fittings)("hitch", hitch);
    }
};

}  // namespace content
