// Left and right carousels over the paint's finishes and its options.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/loadout/paint/CarColorApplier.h"

// Lets the player step left or right through a fixed list of finishes or a list of options
// supplied by the caller. Each carousel keeps its selection as an index into its list; a button's
// step raises Changed, while the setters leave that to their notify argument.
class PaintFinishSelectorUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> leftButton, rightButton;
    engine::Ref<engine::ui::Text> valueText;
    engine::Event<CarPaintFinishType> Changed;

    // Needs no range check: the index starts at 0 and changes only in Show, which wraps it.
    CarPaintFinishType Current() const { return _values[_index]; }
    // A finish that it does not offer selects the first.
    void SetValue(CarPaintFinishType value, bool notify);
    void Prev() { Show(_index - 1, true); }
    void Next() { Show(_index + 1, true); }

    void OnCreate() override;

private:
    void Show(int index, bool notify);

    const std::vector<CarPaintFinishType> _values{CarPaintFinishType::Matte, CarPaintFinishType::Metallic,
                                                  CarPaintFinishType::Pearl};
    int _index = 0;
};

class PaintOptionCarouselUI : public engine::Component {
public:
    struct Entry {
        std::string id;
        std::string displayName;
        engine::SpritePtr icon;
    };

    engine::Ref<engine::ui::Button> leftButton, rightButton;
    engine::Ref<engine::ui::Image> previewImage;
    engine::Ref<engine::ui::Text> valueText;
    engine::Event<Entry> Changed;

    // Null without entries.
    const Entry* Current() const;
    // An unknown id selects the first.
    void SetEntries(std::vector<Entry> entries, const std::string& selectedId, bool notify);
    // Unlike SetEntries, an unknown id leaves the selection and the display as they are.
    void SelectById(const std::string& id, bool notify);
    void Prev() { Turn(-1); }
    void Next() { Turn(1); }

    void OnCreate() override;

private:
    int IndexOfEntry(const std::string& id) const;
    void Turn(int step);
    void Show(int index, bool notify);

    // Current returns a pointer into this vector, so do not keep it across SetEntries.
    std::vector<Entry> _entries;
    // -1 while there are no entries, otherwise a valid index into them.
    int _index = -1;
};
