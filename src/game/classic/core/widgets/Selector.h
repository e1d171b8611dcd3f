// Two selectors that are stepped round by arrow buttons: one of names, and a carousel of pictures.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

// The names are shown as they stand.
class Selector : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    std::vector<std::string> selectsName;
    engine::Event<int> OnSelectChange;

    int CurrentIndex() const { return currentIndex; }
    // Without raising the event.
    void SetCurrentIndex(int index);
    void SetSelectName(const std::vector<CarCustomizeSetting::MaterialType>& finishes);
    void NextButton() { Step(1); }
    void PreviousButton() { Step(-1); }

private:
    void Step(int by);

    int currentIndex = 0;
};

class SelectorImage : public engine::Component {
public:
    engine::Template selectorItem;  // with an Image on its root
    engine::Ref<engine::Object> content;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::Text> nameLabel;
    std::vector<engine::SpritePtr> sprites;
    std::vector<std::string> names;
    engine::Event<int> OnChangeValue;

    int CurrentIndex() const { return currentIndex; }
    // Moves there, and raises the event.
    void SetCurrentIndex(int index);
    void SetList(const std::vector<CarCustomizeSetting::CarCustomizeFaceTexture>& sprite);
    void Next() { Step(1); }
    void Previous() { Step(-1); }

    void OnUpdate() override;

private:
    void Step(int by);

    int currentIndex = 0;
    float targetPosition = 0;
    bool corotineStart = false;  // a move is requested
    bool isMoving = false;
};
