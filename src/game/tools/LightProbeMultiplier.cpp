/*
 * Scales the probe coefficients of the latest environment in place and logs how many probes were
 * changed.
 */
#include "game/tools/LightProbeMultiplier.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Environment.h"

using namespace engine;

bool LightProbeMultiplier::ApplyMultiplier(float mult) {
    Environment* environment = Environment::Latest();
    if (!environment || environment->probes.empty()) {
        Log::Warning("[LightProbeMultiplier] Sahnede fırınlanmış (baked) Light Probe bulunamadı!");
        return false;
    }
    // The old values are overwritten, so calls multiply: 2 applied twice gives four times the
    // light.
    for (LightProbe& probe : environment->probes) {
        for (Vec3& coefficient : probe.coefficients) coefficient *= mult;
    }
    Log::Info("[LightProbeMultiplier] BAŞARILI! {} adet Light Probe'un parlaklığı {} katına çıkarıldı!",
              environment->probes.size(), FormatShortest(mult));
    return true;
}
