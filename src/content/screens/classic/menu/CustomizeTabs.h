// The six tabs of the customisation screen. Each builder fills a hidden page and puts the tab's component on it.
#pragma once

#include "content/screens/classic/menu/MenuKit.h"
#include "game/classic/menu/customize/FrontRearType.h"

namespace content {

// The column on the right that holds a tab's settings and, below them, the buttons that buy.
inline constexpr float SettingsWidth = 304;

void BuildPerformanceTab(engine::Object& page);
void BuildBodyTab(engine::Object& page);
void BuildWheelsTab(engine::Object& page);
void BuildRimsTab(engine::Object& page);
void BuildColorTab(engine::Object& page);
void BuildVinylTab(engine::Object& page);

// A column in the bottom right corner that grows upwards.
kit::RectNode ActionColumn(engine::Object& parent);
// A panel in the top right corner that grows downwards.
kit::ImageNode SettingsColumn(engine::Object& page);
// A row of choices, each given by its name and its text.
FrontRearType& AddChoices(engine::Object& parent, std::string name,
                          const std::vector<std::pair<std::string, std::string>>& choices);
FrontRearType& AddAxleChoice(engine::Object& parent);
// A slider with its name above its track.
kit::SliderNode AddNamedSlider(engine::Object& parent, std::string name, std::string_view text, float least,
                               float most);

}  // namespace content
