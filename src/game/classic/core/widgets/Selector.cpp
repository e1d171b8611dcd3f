/*
 * Steps an index round a list and shows the entry it lands on. Selector writes the name at once,
 * whereas SelectorImage only notes the request and lets OnUpdate set the label and glide the view.
 */
#include "game/classic/core/widgets/Selector.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float CarouselSpeed = 2;  // lengths a second
constexpr float CloseEnough = 0.002f;

void ShowName(ui::Text& label, const std::vector<std::string>& names, int index) {
    // An index outside the list clears the label.
    label.SetText(InRange(names, index) ? names[index] : "");
}

}  // namespace

void Selector::SetCurrentIndex(int index) {
    currentIndex = index;
    ShowName(*text, selectsName, index);
}

void Selector::SetSelectName(const std::vector<CarCustomizeSetting::MaterialType>& finishes) {
    selectsName.clear();
    for (const auto& finish : finishes) selectsName.push_back(finish.name);
}

void Selector::Step(int by) {
    if (selectsName.empty()) return;
    // With four names, 3 + 1 wraps to 0 and 0 - 1 to 3. The remainder comes first because the
    // index may date from a longer list.
    SetCurrentIndex(Wrap(currentIndex % Count(selectsName) + by, Count(selectsName)));
    OnSelectChange.Raise(currentIndex);
}

void SelectorImage::SetCurrentIndex(int index) {
    currentIndex = index;
    corotineStart = true;
    // Raised even when the index is unchanged or set by code, so a listener that must ignore such
    // calls needs its own guard.
    OnChangeValue.Raise(index);
}

void SelectorImage::SetList(const std::vector<CarCustomizeSetting::CarCustomizeFaceTexture>& sprite) {
    sprites.clear();
    names.clear();
    content->DestroyChildren();
    for (const auto& entry : sprite) {
        sprites.push_back(entry.carFaceTextureUI);
        names.push_back(entry.texName);
        Instantiate(selectorItem, *content).GetInChildren<ui::Image>()->sprite = entry.carFaceTextureUI;
    }
}

void SelectorImage::Step(int by) {
    if (!sprites.empty()) SetCurrentIndex(Wrap(currentIndex % Count(sprites) + by, Count(sprites)));
}

void SelectorImage::OnUpdate() {
    if (std::exchange(corotineStart, false)) {
        ShowName(*nameLabel, names, currentIndex);
        // Spreads the pictures evenly over 0 to 1: of five, index 1 lies at 0.25.
        targetPosition = InverseLerp(0, std::max(Count(sprites) - 1, 0), currentIndex);
        isMoving = true;
    }
    if (!isMoving) return;
    const float position = MoveTowards(scrollRect->HorizontalPosition(), targetPosition, CarouselSpeed * Time::Delta());
    scrollRect->SetHorizontalPosition(position);
    isMoving = std::abs(position - targetPosition) > CloseEnough;
}
