// Remembers where the car was last driven in free drive, and puts it back there.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"
#include "game/vehicle/loading/CarLoadType.h"

namespace engine {
class Archive;
}

class CarPositionSave : public engine::Component {
public:
    // A position, or Euler angles.
    struct LastPoint {
        float x = 0, y = 0, z = 0;

        LastPoint() = default;
        explicit LastPoint(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}
        engine::Vec3 GetVector() const { return {x, y, z}; }
        void Fields(engine::Archive& a);
    };

    CarLoadType carLoadType = CarLoadType::GARAGE;
    bool isInit = false;
    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<engine::Rigidbody> rb;
    std::vector<engine::Ref<vehicle_physics::Wheel>> wcs;
    bool isHit = false;  // in lasting contact

    // On the running map.
    static bool HasSavedPosition();
    // Moves to what is stored for the running map; what is missing stays.
    static void MoveToSavedPose(engine::Transform& target);

    void Init(CarLoadType loadType);
    void RestartCar();
    void SaveLastPoint();
    void CrushTime() { isHit = false; }

    void OnCollisionEnter(const engine::Collision&) override { isHit = false; }
    void OnCollisionStay(const engine::Collision&) override { isHit = true; }
    void OnCollisionExit(const engine::Collision&) override { isHit = false; }
    void OnDestroy() override;

private:
    bool MaySave() const;
    void SaveIfDriving() const;
};
