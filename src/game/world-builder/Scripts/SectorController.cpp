/*
 * Copies two switches of the world builder, detail quality and real lights, onto a sector's
 * objects and lights. OnStart applies both, and OnUpdate then polls and reapplies just the one
 * that differs from the value last applied. Each Update method records its value itself, so a
 * direct call also counts as the last one applied.
 */
#include "game/world-builder/Scripts/SectorController.h"

#include "engine/render/Light.h"
#include "game/world-builder/Scripts/LightTriggerer.h"
#include "game/world-builder/Scripts/Throttle.h"
#include "game/world-builder/Scripts/WorldBuilder.h"

using namespace engine;

void SectorController::OnStart() {
    const auto& builder = Dorvu::WorldBuilder::Instance();
    if (!builder) return;
    // Applied without a comparison, because a builder set to Low would equal the initial
    // previousQuality and leave the details as authored.
    UpdateDetails(builder->detailQuality);
    UpdateLights(builder->enableRealLights);
}

void SectorController::OnUpdate() {
    if (!Dorvu::IsDue(updateTime, UPDATE_SPEED)) return;
    const auto& builder = Dorvu::WorldBuilder::Instance();
    if (!builder) return;
    if (builder->detailQuality != previousQuality) UpdateDetails(builder->detailQuality);
    if (builder->enableRealLights != previousRealLight) UpdateLights(builder->enableRealLights);
}

void SectorController::UpdateDetails(DetailQuality quality) {
    previousQuality = quality;
    for (const auto& [level, details] : qualityDetails) {
        for (const Ref<Object>& detail : details) {
            // Medium shows the Low and Medium lists and hides the High one.
            if (detail) detail->SetActive(quality >= level);
        }
    }
}

void SectorController::UpdateLights(bool realLight) {
    previousRealLight = realLight;
    for (const auto& light : lights) {
        if (light && light->pointLight) light->pointLight->SetEnabled(realLight);
    }
}
