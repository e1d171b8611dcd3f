// A cloth that is drawn by a blend shape, with a collider that shrinks along with it.
#pragma once

#include "game/vehicle/interaction/BaseInteractable.h"

class Curtain : public BaseInteractable {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;  // always the one on its object
    int blendShapeIndex = 0;
    std::vector<float> stageWeights{0, 50, 100};
    float speed = 5;  // 1/s
    engine::Ref<engine::BoxCollider> interactCollider;
    std::vector<engine::Vec3> stageColliderSizes{3, engine::Vec3::One}, stageColliderCenters{3, engine::Vec3::Zero};

    void InitState() override;

    void OnStart() override { InitState(); }
    void OnUpdate() override;

protected:
    void DoInteraction(int nextState) override;

private:
    struct Drape {
        float weight = 0;
        engine::Vec3 size, center;
    };

    void Show() const;

    Drape current, target;
};
