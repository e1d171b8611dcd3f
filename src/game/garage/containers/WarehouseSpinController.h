// Opens a container of the warehouse: draws one reward, all equally likely, and runs a reel until it stands in the
// centre.
#pragma once

#include "engine/math/Curve.h"
#include "game/garage/GarageFwd.h"
#include "game/services/save/ISaveService.h"

namespace engine {
class Animator;
}

class WarehouseSpinController : public engine::Component {
public:
    enum class ViewState { Home, Spinning, Result };

    std::vector<engine::Ref<engine::Object>> mainPanel;
    engine::Ref<engine::Object> spinPanel, youWonPanel, youWonHolder, mainCamera, animationCamera;
    engine::Ref<engine::ui::RectTransform> viewport;  // its pivot is on the centre line
    engine::Ref<engine::ui::RectTransform> content;   // a row
    engine::Template spinPrefab, wonPrefab;           // each with an ISpinItemUI
    engine::Ref<engine::ui::Button> skipButton, claimButton, acceptButton;
    int loops = 3;
    float totalDuration = 2.8f;  // s, at a speed of 1 throughout
    engine::Curve speedCurve = engine::Curve::EaseInOut({0, 0}, {1, 1});
    float skipTotalDuration = 0.1f;          // s
    engine::Ref<engine::Animator> animator;  // its "Open" is true while the reel runs
    std::string ownerId = "0";
    std::string meta = "warehouse_spin";

    ViewState View() const { return _state; }
    void Open(const ContainerTrait* container);
    engine::Routine StartSpin();
    void BackToHome();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetState(ViewState view);
    void SetOpen(bool open);
    void BuildReel();
    void RebuildRing();
    bool PrepareReel();
    float CenterX(const engine::ui::RectTransform& item) const;
    int CenterNearest();
    void Shift(float x);
    engine::Routine Spin(int steps);
    engine::Routine Step(float seconds);
    void Wrap();
    void SecureWinner() const;
    void GrantWinnerToInventoryAndRefreshUI() const;
    bool ShowCard(const engine::Template& source);
    void ShowWinnerById();

    std::vector<engine::Ref<engine::ui::RectTransform>> ring;  // the reel's items, from left to right
    float itemStep = 0;
    bool skipRequested = false;
    engine::RoutineHandle spinCo;
    ViewState _state = ViewState::Home;
    const ContainerTrait* _container = nullptr;
    std::string _winnerItemId;
    // The purchase's write, held on until the prize is drawn and stored with it.
    SaveScope _paidWrite{nullptr};
};
