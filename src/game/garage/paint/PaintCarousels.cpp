/*
 * Steps through the paint finishes and through a replaceable list of options, wrapping round at
 * the ends. In both carousels the buttons and the setters lead to Show, which stores the index,
 * redraws and then raises Changed if asked, so a handler that reads Current already gets the new
 * choice. Creation draws the initial choice without raising the event.
 */
#include "game/garage/paint/PaintCarousels.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

namespace {

std::string FinishLabel(CarPaintFinishType finish) {
    switch (finish) {
        case CarPaintFinishType::Matte: return "Mat";
        case CarPaintFinishType::Metallic: return "Metalik";
        case CarPaintFinishType::Pearl: return "Sedef";
        default: return EnumName(finish);
    }
}

}  // namespace

void PaintFinishSelectorUI::OnCreate() {
    AddClick(leftButton, this, &PaintFinishSelectorUI::Prev);
    AddClick(rightButton, this, &PaintFinishSelectorUI::Next);
    Show(_index, false);
}

void PaintFinishSelectorUI::SetValue(CarPaintFinishType value, bool notify) {
    Show(std::max(IndexOf(_values, value), 0), notify);
}

void PaintFinishSelectorUI::Show(int index, bool notify) {
    // With three finishes, Prev from index 0 passes -1 and lands on 2, and Next from 2 passes 3
    // and lands on 0.
    _index = Wrap(index, Count(_values));
    SetText(valueText, FinishLabel(Current()));
    if (notify) Changed.Raise(Current());
}

void PaintOptionCarouselUI::OnCreate() {
    AddClick(leftButton, this, &PaintOptionCarouselUI::Prev);
    AddClick(rightButton, this, &PaintOptionCarouselUI::Next);
    Show(_index, false);
}

const PaintOptionCarouselUI::Entry* PaintOptionCarouselUI::Current() const {
    return InRange(_entries, _index) ? &_entries[_index] : nullptr;
}

int PaintOptionCarouselUI::IndexOfEntry(const std::string& id) const {
    // A blank id matches nothing, not even an entry whose own id is blank.
    return IsBlank(id) ? -1
                       : IndexWhere(_entries, [&id](const Entry& entry) { return EqualsIgnoreCase(entry.id, id); });
}

void PaintOptionCarouselUI::SetEntries(std::vector<Entry> entries, const std::string& selectedId, bool notify) {
    _entries = std::move(entries);
    // -1 stands for the empty list and makes Current null; otherwise the max turns a failed search
    // into index 0.
    Show(_entries.empty() ? -1 : std::max(IndexOfEntry(selectedId), 0), notify);
}

void PaintOptionCarouselUI::SelectById(const std::string& id, bool notify) {
    if (const int index = IndexOfEntry(id); index >= 0) Show(index, notify);
}

void PaintOptionCarouselUI::Turn(int step) {
    // The check keeps Wrap from being called with a count of zero.
    if (!_entries.empty()) Show(Wrap(_index + step, Count(_entries)), true);
}

void PaintOptionCarouselUI::Show(int index, bool notify) {
    _index = index;
    const Entry* entry = Current();
    SetText(valueText, entry ? entry->displayName : labels::Nothing);
    SetSprite(previewImage, entry ? entry->icon : nullptr);
    if (previewImage) previewImage->SetEnabled(previewImage->sprite != nullptr);
    // An empty list resets the text and image but raises nothing, even with notify set, as there
    // is no entry to pass.
    if (notify && entry) Changed.Raise(*entry);
}
