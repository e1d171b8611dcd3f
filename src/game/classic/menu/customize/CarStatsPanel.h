// The figures of the car that was announced last, and what an upgrade would change in them.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class CarDatas;
class CarPhysicsProfile;
class CarProfileManager;
class StatSlider;

class CarStatsPanel : public engine::Component {
public:
    engine::Ref<StatSlider> dynamicsSlider, brakingSlider, shiftSlider, accSlider;
    engine::Ref<engine::ui::Text> carName, driveType, mass, massDiff, power, powerDiff, maxSpeed, maxSpeedDiff;
    engine::Color pozitifeColor = engine::Color::Green, negatifeColor = engine::Color::Red;

    engine::Ref<CarProfileManager> cpp;
    engine::Ref<CarDatas> carDatas;

    // With the installed upgrades, and without any.
    void SetPanel() const;
    void SetDefault() const;
    // Against the current profile.
    void SetSubtract(const CarPhysicsProfile& carPhysicsProfile) const;

    void OnCreate() override;

private:
    enum class Better { More, Less };

    void OnReadyCar(engine::Object& car);
    void Show(const CarPhysicsProfile& profile) const;
    void ShowDifference(engine::ui::Text& text, float difference, Better better) const;
};
