/*
 * Lays out the touch controls for driving and connects them to one input provider on the safe
 * area. Arrows and a steering wheel share the lower left corner, with the wheel hidden at first,
 * and the pedals, handbrake and horn take the lower right. The faces are drawn by the kit, and the
 * component added to each is what the provider reads. The returned handles let a screen show or
 * hide parts of the set.
 */
#include "content/screens/DrivingControls.h"

using namespace engine;
using namespace vehicle_physics;

namespace content {
namespace {

namespace theme = kit::theme;
using kit::Align;

constexpr float Edge = 32, ArrowSize = 152, WheelSize = 272;
constexpr Color Metal = Color::White.WithAlpha(0.8f);

ScreenButton& Held(kit::ButtonNode face) {
    return face.Add<ScreenButton>();
}

// A plate with grooves over its name, in place of an icon.
kit::ButtonNode Pedal(Object& parent, std::string name, std::string_view text, Vec2 size, int grooves) {
    constexpr float GroovePitch = 26, NameHeight = 32;
    // The button is made with an icon, so one is named here and then hidden.
    const auto pedal = kit::HudButton(parent, std::move(name), "remove").Size(size.x, size.y);
    kit::IconOf(pedal).Inactive();
    pedal.object().Get<ui::Image>()->cornerRadius = 28;
    for (int i = 0; i < grooves; ++i) {
        // Grooves are centred as a group and raised by half the name's height. Five lie at -36 to
        // 68 and two at 3 and 29. The casts keep the half step that an even count needs.
        const float y = (static_cast<float>(i) - static_cast<float>(grooves - 1) / 2) * GroovePitch;
        kit::Plate(pedal, "Groove", Metal, 4).At(Align::Center, 0, y + NameHeight / 2).Size(size.x * 0.56f, 8);
    }
    kit::Heading(pedal, "Name", text).FontSize(22).Centered().Dock(Align::Bottom, NameHeight, 12).Tint(Metal);
    return pedal;
}

ScreenWheel& SteeringWheel(Object& parent) {
    // The pivot is moved to the middle so that the wheel turns about its hub.
    const auto wheel = kit::Circle(parent, "Wheel", theme::Night.WithAlpha(0.25f), WheelSize)
                           .At(Align::BottomLeft, Edge + theme::Gap, Edge)
                           .CenterPivot()
                           .Inactive();
    // The disc itself has to take touches, so that the wheel can be gripped between its spokes
    // too.
    wheel->raycastTarget = true;
    const Color rim = theme::Night.WithAlpha(0.8f);
    kit::Plate(wheel, "Spokes", rim, 8).At(Align::Center).Size(WheelSize - 40, 36);
    kit::Plate(wheel, "Stem", rim, 8).At(Align::Bottom, 0, 20).Size(36, WheelSize / 2 - 20);
    // A corner radius of half the width turns the square frame into a ring.
    kit::Frame(wheel, "Rim", rim, 30, WheelSize / 2);
    kit::Frame(wheel, "Edge", Color::White.WithAlpha(0.45f), 2, WheelSize / 2);
    kit::Circle(wheel, "Hub", theme::Surface, 80).At(Align::Center);
    // The mark at the top shows how far the wheel is turned.
    kit::Plate(wheel, "Mark", theme::Accent, 3).At(Align::Top, 0, 2).Size(16, 28);
    return wheel.Add<ScreenWheel>();
}

}  // namespace

DrivingControls AddDrivingControls(Object& safeArea) {
    const auto all = kit::Group(safeArea, "Driving").Fill();
    const auto arrows = kit::Group(all, "Arrows").Fill();
    safeArea.Add<InputSystemProvider>();
    auto& touch = safeArea.Add<ScreenInputProvider>();

    const auto arrow = [&](std::string name, std::string_view icon, float x) -> ScreenButton& {
        return Held(kit::HudButton(arrows, std::move(name), icon, ArrowSize).At(Align::BottomLeft, x, Edge));
    };
    touch.left = arrow("Left", "chevron_left", Edge);
    // Starts one gap after the first arrow, which ends at 32 + 152 = 184.
    touch.right = arrow("Right", "chevron_right", Edge + ArrowSize + theme::Gap);
    touch.wheel = SteeringWheel(all);
    touch.throttle = Held(Pedal(all, "Throttle", "PEDAL_GAS", {136, 200}, 5).At(Align::BottomRight, Edge, Edge));
    // The throttle ends 168 from the right edge, so 184 leaves 16 between the pedals. The brake's
    // top is at 152, and the handbrake starts above it at 168. A change to one of these numbers
    // has to keep the others clear, and the whole within the limits given in the header.
    touch.brake = Held(Pedal(all, "Brake", "PEDAL_BRAKE", {160, 120}, 2).At(Align::BottomRight, 184, Edge));
    touch.handbrake = Held(kit::HudButton(all, "Handbrake", "local_parking", 128).At(Align::BottomRight, 192, 168));
    touch.horn = Held(kit::HudButton(all, "Horn", "campaign", theme::Target).At(Align::BottomRight, 64, 256));
    return {all, arrows, touch.wheel->object(), touch.handbrake->object(), touch.horn->object(), touch};
}

}  // namespace content
