/*
 * Hands the player's vehicle to the scene's cameras and switches between them. A ready car arrives
 * through the SceneCarLoader event; SetTargetCar stores its parts, Init gives the cameras their
 * mounts, and SetCamera activates the chosen one. AllCamera reads the vehicle back through
 * Instance, so these fields must be filled before its Init runs. The chosen index is kept in
 * Prefs.
 */
#include "game/vehicle/cameras/CameraManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/vehicle/cameras/AllCamera.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace {

constexpr std::string_view IndexKey = "CameraIndex";

}  // namespace

void CameraManager::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, &CameraManager::SceneCarLoader_OnCarReady);
    currentCameraIndex = Prefs::GetInt(IndexKey);
}

void CameraManager::SceneCarLoader_OnCarReady(Object& car) {
    Log::Info("SceneCarLoaderOnReadyCar");
    SetTargetCar(car);
}

void CameraManager::SetTargetCar(Object& car) {
    vc = car.Get<vehicle_physics::VehicleController>();
    if (vc) {
        target = vc->transform();
        rigi = vc->body;
    }
    carCameras = car.GetInChildren<CarCamera>();
    Init();
}

void CameraManager::Init() {
    for (const auto& camera : virtualCamera) {
        if (!camera) continue;
        // The range check matters because vehicles can have fewer mounts than a camera's index
        // asks for.
        if (camera->carCamera && carCameras && InRange(carCameras->cameraPoints, camera->carCameraIndex)) {
            camera->carCameraPos = carCameras->cameraPoints[camera->carCameraIndex];
        }
        camera->Init();
    }
    SetCamera();
}

void CameraManager::SetCamera() {
    if (virtualCamera.empty()) return;
    // The saved index may not fit this scene's list, so the first camera takes over.
    if (!InRange(virtualCamera, currentCameraIndex)) currentCameraIndex = 0;
    // All go off before one goes on, so no two of them are left active.
    for (const auto& camera : virtualCamera) {
        if (camera) camera->object().SetActive(false);
    }
    const Ref<AllCamera> chosen = virtualCamera[currentCameraIndex];
    if (!chosen) return;
    chosen->object().SetActive(true);
    OnCameraChange.Raise(chosen->GetInChildren<Camera>());
}

void CameraManager::ChangeCamera() {
    if (virtualCamera.empty()) return;
    // With three cameras, index 2 goes on to 0.
    currentCameraIndex = Wrap(currentCameraIndex + 1, Count(virtualCamera));
    Prefs::SetInt(IndexKey, currentCameraIndex);
    SetCamera();
}
