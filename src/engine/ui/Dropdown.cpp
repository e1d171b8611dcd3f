/*
 * Holds a list of options and a chosen index, and builds the open list anew each time. Open puts a
 * sheet over the whole canvas with the list as its child, and PlaceList then sets it by the
 * button. Choosing a row, touching the sheet or disabling the dropdown all lead to Close, which
 * destroys the sheet.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping, so an index beyond the end raises nothing if the last option was
    // chosen already.
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer max makes it
    // 0, so the order of the two matters.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

// The list hangs from the canvas, out of reach of any mask, over a sheet that closes it when touched.
void Dropdown::Open() {
    const Ref<Canvas> canvas = GetInParents<Canvas>();
    if (popup || !canvas || !addRow || options.empty()) return;

    const auto build = [this](Object& sheet) {
        RectTransform& cover = RectTransform::Of(sheet);
        cover.SetAnchors({0, 0}, {1, 1});
        cover.SetOffsets({}, {});
        Image& shield = sheet.Add<Image>();
        // Unseen, but it still takes touches and keeps them from the widgets behind.
        shield.color = Color::Clear;
        shield.raycastTarget = true;
        Button& outside = sheet.Add<Button>();
        // A control's tint reaches everything below it, so the usual one would darken the whole
        // list while the sheet is held.
        outside.pressedTint = Color::White;
        outside.onClick.Add(this, &Dropdown::Close);
        BuildList(sheet.AddChild("List"));
    };
    popup = Build(object().Name() + " Options", build, {.parent = canvas->object()});
    PlaceList(RectTransform::Of(popup->Child(0)));
}

void Dropdown::BuildList(Object& list) {
    RectTransform::Of(list).SetSizeDelta(rect().Size());
    list.Add<ColumnLayout>().stretch = true;
    list.Add<ContentFitter>().height = true;
    if (styleList) styleList(list);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        addRow(list, options[index], index == value).onClick.Add(this, [this, index] {
            // Closed first, so listeners to the new value find no list open and may open one
            // themselves.
            Close();
            SetValue(index);
        });
    }
}

// Below the button, or as near to that as keeps the list on screen.
void Dropdown::PlaceList(RectTransform& list) const {
    constexpr float Gap = 4.0f;
    // The list's height depends on its rows, so the layout must be up to date before it is read
    // below.
    RebuildLayout(list);
    const RectTransform& sheet = *list.Parent();
    const Vec2 corner = sheet.ScreenToLocal(rect().WorldCorners()[0].XY());
    list.SetPivot({0, 0});
    // With the button's lower edge at -300, a list 150 high would start at -454. On a sheet whose
    // bottom is -360 it is raised to -356, and so may cover the button.
    list.SetAnchoredPosition({corner.x, std::max(corner.y - Gap - list.Height(), sheet.LocalRect().min.y + Gap)});
}

void Dropdown::Close() {
    // Emptied before Destroy, so a Close that arrives during it finds nothing left to do.
    const Ref<Object> open = std::exchange(popup, nullptr);
    if (open) open->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    // Asked again because a click listener may just have switched the dropdown off.
    if (IsInteractable()) Open();
}

}  // namespace engine::ui
