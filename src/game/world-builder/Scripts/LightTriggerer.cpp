/*
 * Sets up a street light and then switches its parts. Initialize applies preferences and colours;
 * the throttled OnUpdate turns the flare and shows the container by night; the trigger callbacks
 * switch showWhenClose and showWhenFar independently of that check.
 */
#include "game/world-builder/Scripts/LightTriggerer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/world-builder/Scripts/Throttle.h"
#include "game/world-builder/Scripts/WorldBuilder.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr int FirstStencil = 2, StencilLimit = 100;

template <class T>
void Show(const Ref<T>& part, bool shown) {
    // Skips a missing part, so callers need not test for one.
    if (part) part->object().SetActive(shown);
}

void Tint(const Ref<Renderer>& part, std::string_view property, Color color) {
    if (part) part->EditBlock().SetColor(property, color);
}

}  // namespace

void LightTriggerer::Initialize() {
    // A preference that was never saved counts as on.
    dynamicLights = Prefs::GetInt("DynamicLights", 1) == 1;
    postProcessing = Prefs::GetInt("PostProcessing", 1) == 1;
    Show(pointLight, dynamicLights);
    Show(beam, dynamicLights);
    Show(decal, postProcessing);
    // Without sets, the parts keep the colours they have.
    if (colors.empty()) return;
    const ColorData* selected = FindIf(colors, [this](const ColorData& set) { return set.name == selectedColor; });
    ApplyColors(selected ? *selected : colors.front());
}

void LightTriggerer::ApplyColors(const ColorData& set) {
    if (pointLight) pointLight->color = set.lightColor;
    Tint(bulb, "_BaseColor", set.bulbColor);
    Tint(flare, "_BaseColor", set.flareColor);
    Tint(beam, "_Color", set.beamColor);
    Tint(decal, "_Color", set.decalColor);
    Tint(vehicleDecal, "_Color", set.vehicleDecalColor);
    // Drawn at random per light, so neighbouring decals seldom share a reference.
    if (decal) decal->EditBlock().SetInt("_StencilRef", Random::Range(FirstStencil, StencilLimit));
}

void LightTriggerer::OnUpdate() {
    if (!IsDue(updateTime, UPDATE_SPEED)) return;
    // Each chase camera is a camera of its own, so the one in use may have changed since.
    if (!mainCamera || !mainCamera->IsActiveAndEnabled()) mainCamera = Camera::Main();
    // The flare turns only on these checks, so between them it may lag behind a moving camera.
    if (mainCamera && flare) flare->transform().LookAt(mainCamera->transform().Position());
    const auto& world = WorldBuilder::Instance();
    // Without a world builder it counts as day, and only alwaysOn lights the container.
    Show(container, alwaysOn || (world && world->enableNightMode));
}

// Keeps the first collider seen under each name. The callbacks then compare identity, so another
// collider of the same name switches nothing while the first is held.
void LightTriggerer::Remember(Collider& other) {
    const std::string& name = other.object().Name();
    if (!activateTriggerCollider && name == "ActivateTriggers") activateTriggerCollider = other;
    if (!activateTriggersLongCollider && name == "ActivateTriggersLong") activateTriggersLongCollider = other;
}

void LightTriggerer::OnTriggerEnter(Collider& other) {
    Remember(other);
    // The permission is tested on entry only; leaving hides the close lights even if it was
    // withdrawn meanwhile.
    if (activateTriggerCollider == &other && allowCloseByLights) ForceCloseLights(true);
    if (activateTriggersLongCollider == &other) ForceFarLights(true);
}

void LightTriggerer::OnTriggerExit(Collider& other) {
    Remember(other);
    if (activateTriggerCollider == &other) ForceCloseLights(false);
    if (activateTriggersLongCollider == &other) ForceFarLights(false);
}

void LightTriggerer::ForceCloseLights(bool enable) {
    Show(showWhenClose, enable);
}

void LightTriggerer::ForceFarLights(bool enable) {
    Show(showWhenFar, enable);
}

}  // namespace Dorvu
