// The menu's list of career or special levels, with the progress in stars and gifts.
#pragma once

#include "game/classic/core/widgets/WidgetsFwd.h"
#include "game/missions/career/CareerSetting.h"

class CareerPanel;

// One level of the list: its stars and best result, or its lock.
class CareerMissionButton : public engine::Component {
public:
    static constexpr int NoLevel = -1;

    int levelIndex = 0;
    int requiredStartLevel = 0;  // stars, over the whole list
    // When set, the level before this one must have been won, whatever the stars; the lock names this level.
    int requestLevel = NoLevel;
    GameManger::GameType gameType = GameManger::GameType::Career;
    engine::Ref<engine::Object> star1, star2, star3;
    engine::Ref<engine::ui::Text> bestScoreText;
    engine::Ref<engine::Object> lockPanel, bottom;
    engine::Ref<engine::ui::Text> lockStarText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<LocalizationHelper> bestScore, lockText;

    // The first level has no previous record.
    void Init(const CareerSetting::CareerData* prewCareerData, const CareerSetting::CareerData& careerData,
              CareerPanel& careerPanel, int totalStar);
    void ButtonClick() const;

private:
    void SetLocked(bool locked, int shownNumber) const;

    engine::Ref<CareerPanel> panel;
};

class CareerPanel : public engine::Component {
public:
    const CareerSetting* careerSetting = nullptr;
    std::vector<engine::Ref<CareerMissionButton>> careerMissionButtons;
    GameManger::GameType gameType = GameManger::GameType::Career;
    engine::Ref<engine::ui::Text> allGiftText, GiftTextCityMap;
    engine::Ref<engine::ui::Slider> allGiftSlider, GiftSliderCity;
    engine::Ref<engine::ui::Slider> CareerSlider;
    engine::Ref<engine::ui::Text> CareerText;

    void SetGift() const;
    void SetCareerLevel(int totalStar, int collectedStar) const;

    void OnStart() override;
};
