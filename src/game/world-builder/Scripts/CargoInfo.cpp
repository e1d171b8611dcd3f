/*
 * Colours cargo by material, either at random from the palettes or with one chosen colour. Both
 * forms of ForceRepaint lead through RepaintAfterWait to Repaint, which records what it applied
 * and raises currentPaintFinish.
 */
#include "game/world-builder/Scripts/CargoInfo.h"

#include "engine/render/Renderer.h"
#include "game/universal/Utils.h"
#include "game/world-builder/Scripts/CargoBuilder.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr float FirstPaintDelay = 0.1f;  // s

}  // namespace

void CargoInfo::OnStart() {
    if (!repaintCalledOnce) Start(Utils::WaitAndDo([this] { ForceRepaint(); }, WaitOptions::After(FirstPaintDelay)));
}

void CargoInfo::ForceRepaint() {
    currentPaintFinish = false;
    repaintCalledOnce = true;
    // The builder runs it, so that cargo can be painted while it is inactive.
    if (const auto& builder = CargoBuilder::Instance()) builder->Start(RepaintAfterWait(this));
}

void CargoInfo::ForceRepaint(MaterialPtr material, Color color) {
    // The choice waits in these members until Repaint uses it; a second call before then replaces
    // it.
    selectedMaterial = std::move(material);
    selectedColor = color;
    ForceRepaint();
}

Routine CargoInfo::RepaintAfterWait(Ref<CargoInfo> cargo) {
    // The cargo may be destroyed while waiting, hence the test on each round. A frameToWait of 2
    // waits for two frame ends, 0 for none.
    for (float waited = 0; cargo && waited < cargo->frameToWait; ++waited) co_await Utils::waitFrameEnd;
    if (cargo) cargo->Repaint();
}

void CargoInfo::Repaint() {
    currentPaintInfo.Clear();
    // A material that no renderer uses gets no entry, so the count stays short and the search runs
    // again on each repaint.
    if (targetRenderers.Count() < paints.Count()) RendererRefresh();
    for (const auto& [material, targets] : targetRenderers) {
        const std::vector<Color>& palette = paints.At(material);
        // With a selection, other materials keep their colour; without one, empty palettes offer
        // nothing to pick.
        if (selectedMaterial ? material != selectedMaterial : palette.empty()) continue;
        const Color color = selectedMaterial ? selectedColor : Random::Stream().Pick(palette);
        for (const RendererProp& target : targets) {
            if (target.renderer) target.renderer->EditBlock().SetColor("_Color", color);
        }
        currentPaintInfo[material] = color;
    }
    currentPaintFinish = true;
    // Lets the next plain repaint pick at random again.
    selectedMaterial = nullptr;
}

void CargoInfo::RendererRefresh() {
    targetRenderers.Clear();
    const auto renderers = GetAllInChildren<Renderer>();
    for (const auto& entry : paints) {
        for (const auto& renderer : renderers) {
            if (renderer->SharedMaterial() == entry.first) targetRenderers[entry.first].push_back({renderer});
        }
    }
}

}  // namespace Dorvu
