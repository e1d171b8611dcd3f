// On a cargo template's root: its parts, and the palettes from which it paints itself shortly after it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/universal/SerializableDictionary.h"

namespace engine {
class Joint;
class Material;
class Renderer;
}  // namespace engine

namespace Dorvu {

class CargoInfo : public engine::Component {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    struct RendererProp {
        engine::Ref<engine::Renderer> renderer;
    };

    float frameToWait = 0;  // frame ends before a repaint shows
    engine::Ref<engine::Collider> cargoCollider;
    engine::Ref<engine::Joint> joint;  // optional
    engine::Ref<engine::Object> lod0, lod1;
    SerializableDictionary<MaterialPtr, std::vector<engine::Color>> paints;

    bool currentPaintFinish = false;
    engine::OrderedMap<MaterialPtr, engine::Color> currentPaintInfo;  // what the last repaint applied
    SerializableDictionary<MaterialPtr, std::vector<RendererProp>> targetRenderers;

    // Each material gets a random colour of its palette.
    void ForceRepaint();
    void ForceRepaint(MaterialPtr material, engine::Color color);
    void RendererRefresh();

    void OnStart() override;

private:
    static engine::Routine RepaintAfterWait(engine::Ref<CargoInfo> cargo);
    void Repaint();

    MaterialPtr selectedMaterial;
    engine::Color selectedColor;
    bool repaintCalledOnce = false;
};

}  // namespace Dorvu
