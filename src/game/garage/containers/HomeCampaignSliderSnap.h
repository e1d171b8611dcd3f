// The home screen's carousel of offers. It turns by itself, snaps to whole pages, and a slide opens its offer.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/garage/GarageFwd.h"

class CampaignDotUI;
class CampaignSlideItemUI;

class HomeCampaignSliderSnap : public engine::Component, public engine::ui::DragHandler {
public:
    struct SlideData {
        const ContainerTrait* container = nullptr;
        GarageUIState state{};
        int indexInThatStateList = -1;  // -1 for a container that its tab does not list
        std::string title;
        engine::SpritePtr banner;
        float discountPercent = 0;
        std::string oldPrice, newPrice;
        std::int64_t endTimeUnix = 0;  // 0 for none
    };

    bool useServiceContainers = true;
    std::vector<const ContainerTrait*> fallbackContainers;
    std::vector<GarageUIState> includeStates{GarageUIState::ForYou, GarageUIState::Special};
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::RectTransform> content, viewport;
    engine::Template slidePrefab;  // with a CampaignSlideItemUI
    engine::Ref<engine::Object> dotsRoot;
    engine::Template dotPrefab;  // with a CampaignDotUI
    engine::Color dotNormal{1, 1, 1, 0.35f}, dotSelected = engine::Color::White;
    bool autoRotate = true;
    float autoRotateInterval = 4;  // real seconds
    float snapDuration = 0.2f;     // real seconds
    float snapEasing = 12;
    float flingVelocityThreshold = 800;  // units/s

    int Page() const { return _index; }
    // What is left until then: "26h:05m".
    static std::string FormatTimer(std::int64_t endUnix);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(const engine::ui::PointerEvent&) override;
    void OnEndDrag(const engine::ui::PointerEvent&) override;

private:
    void BuildSlides();
    void RebuildContent();
    void BuildDots();
    void RefreshDots();
    engine::Routine InitAfterLayout();
    float PageWidth() const;
    int ClampPage(int page) const;
    int GetNearestIndex() const;
    void ScrollTo(float x);
    void JumpToIndex(int page);
    void SnapToIndex(int page, bool user);
    engine::Routine Snap(int page);
    void StartAuto();
    engine::Routine AutoRoutine();
    void OnScrollChanged();
    void OnClickSlide(int index) const;

    IItemService* _itemService = nullptr;
    std::vector<SlideData> _slides;
    std::vector<engine::Ref<CampaignSlideItemUI>> _items;
    std::vector<engine::Ref<CampaignDotUI>> _dots;
    int _index = 0;
    bool _dragging = false;
    engine::RoutineHandle _snapCo, _autoCo;
};
