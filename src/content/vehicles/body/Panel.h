// A stretch of bodywork that markings are cut into and laid onto.
#pragma once

#include "content/vehicles/body/Hull.h"

namespace content {

class Panel {
public:
    // Members are initialised in the order they are declared, so skin is taken over before hull is
    // bound. The panel keeps a reference to the hull, which must therefore outlive it, and a panel
    // cannot be assigned to.
    Panel(const Hull& hull, kit::Shape skin) : skin(std::move(skin)), hull(hull) {}

    kit::Shape skin;   // what later markings land on
    kit::Shape added;  // what lies on it

    void Mark(const Marking& marking);
    void Mark(const std::vector<Marking>& markings);
    // Add changes the shape it is called on, so it works on a copy: skin stays free of the added
    // pieces, and calling this twice gives the same result.
    kit::Shape Whole() const { return kit::Shape(skin).Add(added); }

private:
    struct Layer {
        View view;
        engine::Rect extent;
        int level;
    };

    bool IsShown(const Marking& marking) const;
    kit::Outline OutlineOf(const Marking& marking) const;
    kit::Region RegionOf(View view, const kit::Outline& outline) const;
    float NextLift(View view, const kit::Outline& outline);
    kit::Shape Copy(View view, const kit::Outline& outline) const;
    void Lay(kit::Shape piece, Finish finish, float lift);
    void Sink(const Marking& marking, const kit::Outline& outline);
    void Raise(const Marking& marking, const kit::Outline& outline);
    void DrawSeam(const Marking& marking);
    void DrawSlats(const Marking& marking);
    void DrawPlate(const Marking& marking);

    const Hull& hull;
    std::vector<Layer> layers;
};

}  // namespace content
