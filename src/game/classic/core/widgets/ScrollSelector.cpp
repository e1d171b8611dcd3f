/*
 * Keeps a scroll view, a list of dots and CurrentIndex in step. Buttons and the end of a drag both
 * settle on an index and start a snap towards it, while OnUpdate marks and scales the dots from
 * CurrentIndex on each frame. Replacing the dots is spread over frames by MakeDots.
 */
#include "game/classic/core/widgets/ScrollSelector.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/classic/core/widgets/SelectedHelper.h"

using namespace engine;

int ScrollSelector::PointCount() const {
    return content->object().ChildCount();
}

float ScrollSelector::PositionOf(int index) const {
    // Position 1 is the top: of five dots, index 1 lies at 1 - 1/4 = 0.75. A lone dot gets 1,
    // which avoids dividing by zero.
    return PointCount() < 2 ? 1 : 1 - static_cast<float>(index) / (PointCount() - 1);
}

void ScrollSelector::OnUpdate() {
    if (PointCount() == 0) return;
    SelectedHelper::SelectOnly(selectedHelper, CurrentIndex);
    for (int i = 0; i < PointCount(); ++i) {
        Transform& dot = content->object().Child(i).transform();
        const Vec3 scale = Vec3::One * (i == CurrentIndex ? selectedScale : normalScale);
        dot.SetLocalScale(Lerp(dot.LocalScale(), scale, Time::Delta() * scaleSpeed));
    }
}

void ScrollSelector::NextButton() {
    if (CurrentIndex < PointCount() - 1) StepTo(CurrentIndex + 1);
}

void ScrollSelector::PrewButton() {
    if (CurrentIndex > 0) StepTo(CurrentIndex - 1);
}

void ScrollSelector::StepTo(int index) {
    CurrentIndex = index;
    SnapToIndex(index);
    OnChangeValue.Raise(index);
}

void ScrollSelector::OnEndDrag() {
    const int last = PointCount() - 1;
    if (last < 1) return;
    // The inverse of PositionOf: with five dots, position 0.6 gives 0.4 * 4 = 1.6, so index 2. The
    // clamp covers a view pulled past either end.
    const int nearest = Clamp(RoundToInt((1 - scrollRect->VerticalPosition()) * last), 0, last);
    if (std::exchange(CurrentIndex, nearest) != nearest) OnChangeValue.Raise(nearest);
    SnapToIndex(nearest);
}

void ScrollSelector::SnapToIndex(int index) {
    if (PointCount() < 2) return;
    scrollRect->StopMovement();
    // Two snaps running together would pull the view towards different targets.
    snapRoutine.Stop();
    snapRoutine = Start(Snap(PositionOf(index)));
}

Routine ScrollSelector::Snap(float target) {
    constexpr float CloseEnough = 0.001f;
    for (float position = scrollRect->VerticalPosition(); std::abs(position - target) > CloseEnough;) {
        position = MoveTowards(position, target, snapSpeed * Time::Delta());
        scrollRect->SetVerticalPosition(position);
        co_await NextFrame();
    }
    scrollRect->SetVerticalPosition(target);
}

void ScrollSelector::SetDotCount(int count, int defaultIndex) {
    content->object().DestroyChildren();
    selectedHelper.clear();
    dotsRoutine.Stop();
    dotsRoutine = Start(MakeDots(count, defaultIndex));
}

Routine ScrollSelector::MakeDots(int count, int defaultIndex) {
    co_await NextFrame();
    for (int i = 0; i < count; ++i) {
        selectedHelper.push_back(Instantiate(dotPrefab, content->object()).Get<SelectedHelper>());
    }
    // A local copy, because a button may change CurrentIndex during the wait below. For an empty
    // list the inner max keeps the upper bound at 0.
    const int chosen = CurrentIndex = Clamp(defaultIndex, 0, std::max(count - 1, 0));

    co_await NextFrame();
    ui::RebuildLayout(*content);
    scrollRect->SetVerticalPosition(PositionOf(chosen));
    scrollRect->StopMovement();
    if (count <= 0) co_return;
    const Vec3 dot = ui::RectTransform::Of(content->object().Child(chosen)).WorldCenter();
    // Moves the content by the gap between the centres: a viewport at 300 and a dot at 260 shift
    // it up by 40.
    const float offCentre = scrollRect->viewport->WorldCenter().y - dot.y;
    content->transform().SetPosition(content->transform().Position() + Vec3::Up * offCentre);
    OnUpdate();
}
