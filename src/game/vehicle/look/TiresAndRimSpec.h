// A tyre size as its sidewall gives it: 205/55 R16.
#pragma once

#include "engine/storage/Record.h"

struct TiresAndRimSpec {
    static constexpr float MillimetresPerInch = 25.4f;

    int WidthMM = 0;
    int AspectRatio = 0;  // the sidewall's height, in percent of the width
    int rimInch = 0;

    // In metres.
    float Radius() const {
        const float sidewall = static_cast<float>(WidthMM * AspectRatio) * 0.01f;
        return (static_cast<float>(rimInch) * MillimetresPerInch + 2 * sidewall) * 0.5f * 0.001f;
    }
    void Fields(engine::Archive& a) { a("WidthMM", WidthMM)("AspectRatio", AspectRatio)("rimInch", rimInch); }
};
