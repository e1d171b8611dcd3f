/*
 * Shows offers as pages side by side and moves the content by whole page widths. Enabling collects
 * the slides, spawns their items and dots, and then waits a frame, because the page width is known
 * only after layout. _index is the current page, shared by the dots, the snap and the automatic
 * turn, and scrolling recomputes it from the content's position. The automatic turn starts a snap,
 * and a finished snap starts the waiting time again; a drag stops both until it ends.
 */
#include "game/garage/containers/HomeCampaignSliderSnap.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/containers/CampaignWidgets.h"
#include "game/garage/screen/GarageUIScreenController.h"

using namespace engine;
using namespace garage;

namespace {

// A page no wider than this has not been laid out yet.
constexpr float NoWidth = 1;
// Snap divides by its duration, so a snapDuration of 0 must not get through.
constexpr float ShortestSnap = 0.01f;  // s

}  // namespace

std::string HomeCampaignSliderSnap::FormatTimer(std::int64_t endUnix) {
    if (endUnix <= 0) return "";
    // An end 93900 s away is 1565 minutes, shown as "26h:05m"; hours run on past 24. An end
    // already past gives "0h:00m", while 0 or less gives no text.
    const std::int64_t minutes = std::max<std::int64_t>(0, endUnix - Clock::UtcNow().UnixSeconds()) / 60;
    return fmt::format("{}h:{:02}m", minutes / 60, minutes % 60);
}

void HomeCampaignSliderSnap::OnCreate() {
    _itemService = ServiceManager::Find<IItemService>();
    if (!scrollRect) return;
    scrollRect->horizontal = true;
    scrollRect->vertical = false;
    scrollRect->movement = ui::ScrollView::Movement::Clamped;
    scrollRect->onValueChanged.Add(this, &HomeCampaignSliderSnap::OnScrollChanged);
}

void HomeCampaignSliderSnap::OnEnable() {
    // The slides come first: the items and dots are made from them, and BuildSlides also brings
    // _index into range before the dots are coloured.
    StopRoutines();
    BuildSlides();
    RebuildContent();
    BuildDots();
    Start(InitAfterLayout());
}

void HomeCampaignSliderSnap::OnDisable() {
    StopRoutines();
    DiscardAll(_dots);
    DiscardAll(_items);
    _dragging = false;
}

void HomeCampaignSliderSnap::BuildSlides() {
    std::vector<const ContainerTrait*> containers;
    if (useServiceContainers && _itemService) containers = _itemService->AllContainer();
    // Covers an empty answer from the service as well as a missing service.
    if (containers.empty()) containers = fallbackContainers;

    _slides.clear();
    // Going by state first groups the slides in the order of includeStates, whatever the order of
    // the containers.
    for (const GarageUIState state : includeStates) {
        int listed = 0;
        for (const ContainerTrait* container : containers) {
            if (!container || container->state != state) continue;
            // Only listed containers advance the count, so the index fits the tab's own list:
            // listed, unlisted, listed gives 0, -1, 1. The end time is left at 0, so these slides
            // get no timer text.
            _slides.push_back({container, state, container->showInContainerLists ? listed++ : -1, container->assetName,
                               container->icon, static_cast<float>(container->discount), "",
                               FirstAmountText(container->price)});
        }
    }
    _index = ClampPage(_index);
}

void HomeCampaignSliderSnap::RebuildContent() {
    DiscardAll(_items);
    if (!content || !slidePrefab) return;
    for (int i = 0; i < Count(_slides); ++i) {
        const SlideData& slide = _slides[i];
        _items.push_back(Spawn<CampaignSlideItemUI>(slidePrefab, content->object()));
        _items.back()->Bind(slide.banner, slide.title, FormatTimer(slide.endTimeUnix), slide.discountPercent,
                            slide.oldPrice, slide.newPrice, [this, i] { OnClickSlide(i); });
    }
    ui::RebuildLayout(*content);
}

void HomeCampaignSliderSnap::BuildDots() {
    DiscardAll(_dots);
    if (!dotsRoot || !dotPrefab) return;
    for (int i = 0; i < Count(_slides); ++i) {
        _dots.push_back(Spawn<CampaignDotUI>(dotPrefab, dotsRoot));
        _dots.back()->SetOnClick([this, i] { SnapToIndex(i, true); });
    }
    RefreshDots();
}

void HomeCampaignSliderSnap::RefreshDots() {
    for (int i = 0; i < Count(_dots); ++i) _dots[i]->SetColor(i == _index ? dotSelected : dotNormal);
}

Routine HomeCampaignSliderSnap::InitAfterLayout() {
    // The layout has to run before PageWidth is read, or the pages would be sized from a stale or
    // zero width.
    co_await NextFrame();
    ui::RebuildDueLayouts();
    if (PageWidth() > NoWidth && content) {
        for (const auto& item : _items) {
            auto& element = item->object().GetOrAdd<ui::LayoutElement>();
            // The page maths take every page to be exactly one viewport wide, so the items are
            // given that width.
            element.SetPreferredWidth(PageWidth());
            element.SetMinWidth(PageWidth());
        }
        ui::RebuildLayout(*content);
    }
    JumpToIndex(_index);
    StartAuto();
}

float HomeCampaignSliderSnap::PageWidth() const {
    if (!viewport || !content) return 0;
    // Falls back to the scroll view's width while the viewport has none. Without a viewport or
    // content it gives 0, which the callers treat as not laid out.
    return viewport->Width() <= NoWidth && scrollRect ? scrollRect->rect().Width() : viewport->Width();
}

int HomeCampaignSliderSnap::ClampPage(int page) const {
    // With no slides the upper bound would be -1; holding it at 0 keeps the range valid.
    return Clamp(page, 0, std::max(Count(_slides) - 1, 0));
}

int HomeCampaignSliderSnap::GetNearestIndex() const {
    // The content moves left as pages advance, hence the minus: at width 800 and x = -1300 the
    // quotient 1.625 rounds to page 2. Without a width the current page stands, which also avoids
    // the division and a missing content.
    return ClampPage(PageWidth() <= NoWidth ? _index : RoundToInt(-content->AnchoredPosition().x / PageWidth()));
}

void HomeCampaignSliderSnap::ScrollTo(float x) {
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

void HomeCampaignSliderSnap::JumpToIndex(int page) {
    _index = ClampPage(page);
    if (PageWidth() <= NoWidth) return;
    ScrollTo(-PageWidth() * static_cast<float>(_index));
    RefreshDots();
}

void HomeCampaignSliderSnap::SnapToIndex(int page, bool user) {
    if (_slides.size() < 2) return;
    if (PageWidth() <= NoWidth) return JumpToIndex(page);
    // A turn made by the timer must not stop it here, since that call runs inside _autoCo itself.
    if (user) _autoCo.Stop();
    // Two snaps at once would both write the content's position.
    _snapCo.Stop();
    _snapCo = Start(Snap(ClampPage(page)));
}

Routine HomeCampaignSliderSnap::Snap(int page) {
    const float from = content->AnchoredPosition().x, to = -PageWidth() * static_cast<float>(page);
    const float duration = std::max(snapDuration, ShortestSnap);
    if (scrollRect) scrollRect->StopMovement();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDelta();
        // Starts fast and slows down. With an easing of 12 it has covered 1 - e^-12, about
        // 0.999994 of the way, when the time is up; JumpToIndex closes the rest.
        ScrollTo(Lerp(from, to, 1 - std::exp(-elapsed / duration * snapEasing)));
        co_await NextFrame();
    }
    JumpToIndex(page);
    StartAuto();
}

void HomeCampaignSliderSnap::StartAuto() {
    _autoCo.Stop();
    if (autoRotate && _slides.size() > 1) _autoCo = Start(AutoRoutine());
}

Routine HomeCampaignSliderSnap::AutoRoutine() {
    while (IsActiveAndEnabled()) {
        co_await RealSeconds(autoRotateInterval);
        // The last page turns to the first: of three, (2 + 1) % 3 = 0. StartAuto starts this only
        // with two slides or more, so the divisor is not 0.
        if (!_dragging) SnapToIndex((_index + 1) % Count(_slides), false);
    }
}

void HomeCampaignSliderSnap::OnBeginDrag(const ui::PointerEvent&) {
    _dragging = true;
    _autoCo.Stop();
    _snapCo.Stop();
}

void HomeCampaignSliderSnap::OnEndDrag(const ui::PointerEvent&) {
    _dragging = false;
    // Read before SnapToIndex, whose routine stops the scroll view's movement.
    const float speed = scrollRect ? scrollRect->velocity.x : 0;
    int page = GetNearestIndex();
    // A fling goes one page on from the nearest page, and leftward means forward. From page 0 a
    // fling to the right asks for -1, which is clamped back to 0.
    if (std::abs(speed) >= flingVelocityThreshold) page += speed < 0 ? 1 : -1;
    SnapToIndex(page, true);
}

void HomeCampaignSliderSnap::OnScrollChanged() {
    _index = GetNearestIndex();
    RefreshDots();
}

void HomeCampaignSliderSnap::OnClickSlide(int index) const {
    if (!InRange(_slides, index)) return;
    const GarageUIState state = _slides[index].state;
    const int entry = _slides[index].indexInThatStateList;
    if (const auto screens = GarageUIScreenController::Instance()) return screens->SetCustomState(state, entry);
    Publish(GarageUISubIndexRequestedSignal{state, entry});
}
