/*
 * Keeps the car's pose for each map under two keys, saving it every few seconds of driving and
 * once more on destruction. Init starts the chain: SaveLastPoint asks MaySave, books its own next
 * call and lets SaveIfDriving judge the moment. MoveToSavedPose reads the same keys back.
 */
#include "game/vehicle/loading/CarPositionSave.h"

#include <algorithm>

#include "game/classic/core/records/Data.h"
#include "game/missions/GameManger.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr int WheelCount = 4;
constexpr float SaveInterval = 5, RestartDelay = 0.2f;  // s
constexpr float SlowestSavedKmh = 10;

std::string MapName() {
    return GameManger::Instance ? EnumName(GameManger::Instance->gameMap) : "";
}

std::string PositionKey() {
    return "LastCarPoint" + MapName();
}

std::string RotationKey() {
    return "LastCarRot" + MapName();
}

}  // namespace

void CarPositionSave::LastPoint::Fields(Archive& a) {
    a("x", x)("y", y)("z", z);
}

bool CarPositionSave::HasSavedPosition() {
    return Prefs::Has(PositionKey());
}

void CarPositionSave::MoveToSavedPose(Transform& target) {
    constexpr float BeyondEveryMap = 2000;  // m
    const Vec3 position = Data::LoadData(PositionKey(), LastPoint(target.Position())).GetVector();
    // A position this far from the origin is ignored together with its rotation, so the target
    // keeps its whole old pose.
    if (position.Length() > BeyondEveryMap) return;
    target.SetPosition(position);
    target.SetEuler(Data::LoadData(RotationKey(), LastPoint(target.Euler())).GetVector());
}

void CarPositionSave::Init(CarLoadType loadType) {
    vc = Get<VehicleController>();
    rb = Get<Rigidbody>();
    isInit = true;
    carLoadType = loadType;
    for (int i = 0; i < WheelCount; ++i) wcs.push_back(vc->wheels.at(i));
    // Only OFFLINE and ONLINE pass both type tests, as GARAGE is an owned car but for show.
    if (IsOwnedCar(loadType) && !IsForShow(loadType) && GameManger::Instance) SaveLastPoint();
}

bool CarPositionSave::MaySave() const {
    return isInit && (!GameManger::Instance || GameManger::Instance->gameType == GameManger::GameType::Free);
}

void CarPositionSave::SaveLastPoint() {
    if (!MaySave()) return;
    // Booked before the driving conditions are tested, so a car that stands still misses this save
    // but not the later ones.
    CallAfter(SaveInterval, [this] { SaveLastPoint(); });
    SaveIfDriving();
}

void CarPositionSave::SaveIfDriving() const {
    const bool grounded = std::all_of(wcs.begin(), wcs.end(), [](const auto& wheel) { return wheel->IsGrounded(); });
    // Skips poses in the air, in lasting contact or nearly at rest: 2.5 m/s is 9 km/h and is not
    // saved.
    if (!grounded || isHit || vc->Speed() * KmhPerMetrePerSecond < SlowestSavedKmh) return;
    Data::SaveData(LastPoint(transform().Position()), PositionKey());
    Data::SaveData(LastPoint(transform().Euler()), RotationKey());
}

void CarPositionSave::OnDestroy() {
    // Before Init there is no vc to ask for its speed; MaySave holds that case back.
    if (MaySave()) SaveIfDriving();
}

// In every kind of game, also in a level: the pose is the one free drive stored for this map, if any.
void CarPositionSave::RestartCar() {
    // Forces do not move a kinematic body, so the car holds still until the delay is over and it
    // is put back.
    rb->SetKinematic(true);
    CallAfter(RestartDelay, [this] {
        rb->SetKinematic(false);
        MoveToSavedPose(transform());
    });
}
