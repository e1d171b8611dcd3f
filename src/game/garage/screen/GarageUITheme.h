// The colours of the garage's screens.
#pragma once

#include <map>
#include <optional>

#include "engine/storage/Assets.h"
#include "game/garage/GarageFwd.h"

// Integer division drops the tab part: 203 / 100 * 100 gives 200. A section such as 200 therefore
// maps to itself.
constexpr GarageUIState SectionOf(GarageUIState state) {
    constexpr int SectionSize = 100;
    return static_cast<GarageUIState>(static_cast<int>(state) / SectionSize * SectionSize);
}

class GarageUITheme : public engine::Asset {
public:
    struct StateColor {
        GarageUIState state{};
        engine::Color color, normal, selected;

        void Fields(engine::Archive& a) { a("state", state)("color", color)("normal", normal)("selected", selected); }
    };

    engine::Color fallback = engine::Color::White;
    std::vector<StateColor> colors;
    engine::Color whiteDefaultColor = engine::Color::White;
    engine::Color whiteOpacityDefaultColor = engine::Color::White;
    engine::Color blackDefaultColor = engine::Color::Black;
    engine::Color blackOpacityDefaultColor{0, 0, 0, 0.5f};
    engine::Color yellowColor{1, 0.92156863f, 0.015686275f};
    engine::Color redColor = engine::Color::Red;

    // Call this again after changing `colors` at run time, since GetColor() builds the map only
    // when there is none.
    void BuildMap();
    // The state's colour, else its section's, else the fallback.
    engine::Color GetColor(GarageUIState state);
    // The state plays no part here or in GetSelected(): one colour serves the whole theme.
    engine::Color GetNormal(GarageUIState) const { return whiteDefaultColor; }
    engine::Color GetSelected(GarageUIState) const { return blackDefaultColor; }

    void Fields(engine::Archive& a) override;
    void AfterRead() override { BuildMap(); }

private:
    // Empty until the first build, which tells "not built yet" apart from a map built from an
    // empty list.
    std::optional<std::map<GarageUIState, engine::Color>> _map;
};
