/*
 * Lays out the controls for driving, working a machine and walking in one safe area, and sorts
 * them into the shell's group for each mode. AddPlayerHud creates the driving controls, the corner
 * buttons, the sticks and the prompt, then fills the groups and switches to the starting mode
 * last. An element may be in several groups, and what is in none of them is not shown or hidden
 * through the groups. Components sit on the safe area or on holders, apart from the parts they
 * show.
 */
#include "content/screens/classic/PlayerHud.h"

#include "game/classic/core/settings/SettingAppliers.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/vehicle/interaction/InteractionUI.h"
#include "game/vehicle/joysticks/JoystickUI.h"

using namespace engine;

namespace content {
namespace {

namespace theme = kit::theme;
using kit::Align;
using UIMode = GameUIManager::UIMode;

constexpr float StickSize = 160, KnobSize = 72;
// Of the sticks' middles, from the lower corner of their side. In a machine they stand clear of steering and pedals.
constexpr Vec2 WalkingStick{176, 160}, LiftStick{104, 380}, TiltStick{-112, 336};

// The centred pivot makes a position mean the stick's middle, as the constants above expect. With
// WalkingStick at {176, 160} and a size of 160, the base covers 96 to 256 across and 80 to 240 up.
ui::RectTransform& AddJoystick(Object& parent, int id, Align corner) {
    const auto base = kit::Circle(parent, "Joystick" + std::to_string(id), theme::Night.WithAlpha(0.42f), StickSize)
                          .At(corner)
                          .CenterPivot();
    // The base takes the touch, so a press anywhere on it counts, not just one on the knob.
    base->raycastTarget = true;
    base->outlineWidth = 2;
    base->outlineColor = Color::White.WithAlpha(0.45f);
    const auto knob = kit::Circle(base, "Knob", theme::Ink.WithAlpha(0.85f), KnobSize).At(Align::Center);
    const auto lit = kit::Circle(knob, "Held", theme::Accent, KnobSize).At(Align::Center);

    auto& stick = base.Add<UI::JoystickHandler>();
    stick.joystickId = id;
    // Comes to (160 - 36) / 2 = 62. With its middle that far out, the knob's edge is 98 from the
    // centre, 18 past the base's radius of 80.
    stick.handleRange = (StickSize - KnobSize / 2) / 2;
    stick.toggleImages = {lit};
    return base.rect();
}

void AddJoysticks(Object& safeArea, GameUIManager& shell, bool shown) {
    const auto holder = kit::Group(safeArea, "Joysticks").Fill();
    holder.Add<UI::JoystickUI>();
    shell.joystick1 = AddJoystick(holder, 1, Align::BottomLeft);
    shell.joystick2 = AddJoystick(holder, 2, Align::BottomRight);
    const auto icon = [](const Ref<ui::RectTransform>& stick, std::string_view name) {
        // Looks the knob up by the name AddJoystick gives it and uses the result unchecked, so the
        // two names must match. The sticks have to be assigned to the shell before this is called.
        return kit::Icon(*stick->object().Find("Knob"), name, 40, theme::Night).At(Align::Center);
    };
    // The first stick carries two icons on the same knob, one in the walking group and one in the
    // vehicle group, so a change of mode swaps them. The second stick's icon is in no group and
    // stays as it is.
    shell.fpsUIElements.push_back(icon(shell.joystick1, "open_with"));
    shell.vehicleUIElements.push_back(icon(shell.joystick1, "unfold_more"));
    icon(shell.joystick2, "rotate_90_degrees_ccw");
    shell.joystick1FPSPosition = WalkingStick;
    shell.joystick1VehiclePosition = LiftStick;
    shell.joystick2FPSPosition = shell.joystick2VehiclePosition = TiltStick;
    // Only icons were put in the groups, not the sticks themselves, so their first state is set
    // here by hand.
    shell.joystick1->object().SetActive(shown);
    shell.joystick2->object().SetActive(shown);
}

void AddPrompt(Object& safeArea) {
    const auto panel =
        kit::Column(safeArea, "Prompt", theme::Gap, Align::Bottom).At(Align::BottomRight, 64, 120).Size(320, 192);
    const auto reverse = kit::Button(panel, "Reverse Interact", "Reverse Interact").Size(320, 80);
    const auto forward = kit::Button(panel, "Interact", "Interact", kit::Style::Primary, "touch_app").Size(320, 96);

    // On the safe area and not on the panel, so that hiding the panel does not stop the component
    // that has to show it again.
    auto& prompt = safeArea.Add<InteractionUI>();
    prompt.interactionPanel = panel;
    prompt.interactionButton = forward;
    prompt.reverseInteractionButton = reverse;
    prompt.interactionText = kit::LabelOf(forward);
    prompt.reverseInteractionText = kit::LabelOf(reverse);
    prompt.interactionTextHelper = LocalizationHelper::AddTo(kit::LabelOf(forward));
    prompt.reverseInteractionTextHelper = LocalizationHelper::AddTo(kit::LabelOf(reverse));
}

void Append(std::vector<Ref<Object>>& group, std::initializer_list<Ref<Object>> elements) {
    // Adds to the group and does not replace it, because AddJoysticks has already entered its
    // icons.
    group.insert(group.end(), elements);
}

}  // namespace

PlayerHud AddPlayerHud(Object& safeArea, GameUIManager& shell, UIMode startMode) {
    const DrivingControls controls = AddDrivingControls(safeArea);
    auto& steering = safeArea.Add<ControlSettingManager>();
    steering.arrow = controls.arrows;
    steering.steering = controls.wheel;
    steering.inputProvider = controls.provider;

    float fromRight = theme::Margin;
    const auto button = [&](std::string name, std::string_view icon, auto action) {
        // Takes the current offset and moves it on for the next button: Margin first, then Margin
        // + Target + Gap, then Margin + 2 * (Target + Gap).
        const float x = std::exchange(fromRight, fromRight + theme::Target + theme::Gap);
        return kit::IconButton(safeArea, std::move(name), icon, kit::Style::Ghost)
            .At(Align::TopRight, x, theme::Margin)
            .OnClick(&shell, action);
    };
    // A braced list is evaluated from left to right, so camera gets the corner, reset the next
    // place and exit the third. Reordering the fields or calls moves the buttons.
    const PlayerHud hud{controls, button("Camera", "videocam", &GameUIManager::ChangeCamera),
                        button("Reset", "replay", &GameUIManager::ReStartCar),
                        button("Exit", "directions_walk", &GameUIManager::ExitCarButton)};
    shell.exitCarButtonRect = hud.exit;

    const auto sight = kit::Circle(safeArea, "Sight", theme::Ink.WithAlpha(0.8f), 8).At(Align::Center);
    AddJoysticks(safeArea, shell, startMode != UIMode::Car);
    AddPrompt(safeArea);

    // The handbrake, the horn and reset are entered for the car alone. A machine shares the
    // driving controls, camera and exit.
    Append(shell.carUIElements, {controls.all, controls.handbrake, controls.horn, hud.camera, hud.reset, hud.exit});
    Append(shell.vehicleUIElements, {controls.all, hud.camera, hud.exit});
    Append(shell.fpsUIElements, {sight});
    // Has to come after the groups are filled, or the elements entered later would miss the first
    // switch.
    shell.SwitchUIMode(startMode);
    return hud;
}

}  // namespace content
