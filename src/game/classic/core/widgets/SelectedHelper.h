// The selected and unselected look of a list entry, and the palette that it draws on.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class ColorManager : public engine::Component {
public:
    // Ahead of the screens, which select entries as soon as they are created.
    static constexpr int ExecutionOrder = -100;

    static inline engine::Ref<ColorManager> Instance;

    std::vector<engine::Color> Colors;

    void OnCreate() override { Instance = this; }
};

// Gives its images and texts one colour of the palette.
class UIColorHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> image;
    std::vector<engine::Ref<engine::ui::Text>> text;
    int colorIndex = 0;

    void OnStart() override;
};

class SelectedHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> image;
    std::vector<engine::Ref<engine::ui::Text>> text;
    // The palette's colour for each image and each text while selected.
    std::vector<int> selectedColorInde, selectedColorIndeText;
    // Shown only while selected, and only while not.
    std::vector<engine::Ref<engine::Object>> selectOpen, selectClose;

    // None of them, for an index outside the list.
    static void SelectOnly(const std::vector<engine::Ref<SelectedHelper>>& helpers, int index);

    bool Selected() const { return selected; }
    void SetSelected(bool value);

private:
    std::vector<engine::Color> defaultColor, defaultColorText;
    bool selected = false, init = false;
};
