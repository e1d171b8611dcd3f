// A vertical list of dots that snaps to the chosen one. The first is at the top.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class ScrollSelector : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Template dotPrefab;  // with a SelectedHelper on its root
    float snapSpeed = 10;        // lengths a second
    float selectedScale = 1.5f, normalScale = 1, scaleSpeed = 10;
    int CurrentIndex = 0;
    std::vector<engine::Ref<SelectedHelper>> selectedHelper;
    engine::Event<int> OnChangeValue;

    int PointCount() const;
    // The new dots arrive on the next frame. Raises nothing.
    void SetDotCount(int count, int defaultIndex);
    void NextButton();
    void PrewButton();
    void OnEndDrag();
    void SnapToIndex(int index);

    void OnUpdate() override;

private:
    float PositionOf(int index) const;
    void StepTo(int index);
    engine::Routine Snap(float target);
    engine::Routine MakeDots(int count, int defaultIndex);

    engine::RoutineHandle snapRoutine, dotsRoutine;
};
