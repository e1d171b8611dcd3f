// The tab of body parts and whole kits.
#pragma once

#include "game/classic/menu/customize/CarCustomizeUI.h"

class ScrollSelector;

class CustomizeBodyPanel : public CustomizeTab {
public:
    static constexpr int NoPreview = -1;

    engine::Ref<ScrollSelector> scrollSelector;               // a dot for each variant
    std::vector<engine::Ref<SelectedHelper>> selectedHelper;  // by part type

    CustomizePartType partType{};
    int savedPartType = -1, savedIndex = 0;

    // With a variant that the car does not have, it shows the one that is fitted.
    void SetPart(int PartType, int previewIndex = NoPreview);
    void SetPartItem(int index) const;
    void SelecterUpdate(int selected) const;

    void CaptureState() override;
    void RestoreState() override;
    void OnCreate() override;

private:
    void OnOpened() override;
    void OnClosed() override;
};
