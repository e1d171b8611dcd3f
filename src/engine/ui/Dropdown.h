// A button that shows one of several options and opens a list of them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace engine::ui {

class Text;

class Dropdown : public Button {
public:
    Ref<Text> caption;
    // The look of the open list: its backdrop, and one row added to it.
    std::function<void(Object& list)> styleList;
    std::function<Button&(Object& list, const std::string& option, bool chosen)> addRow;

    // Raised inside the write, and only when the value really changed.
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { Close(); }

private:
    void BuildList(Object& list);
    void PlaceList(RectTransform& list) const;

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> popup;
};

}  // namespace engine::ui
