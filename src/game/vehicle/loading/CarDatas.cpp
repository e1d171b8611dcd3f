/*
 * Hands out the camera poses, fitting those of the fenders and wheels to this car's axles.
 */
#include "game/vehicle/loading/CarDatas.h"

namespace {

constexpr int FrontFenderPose = 3, RearFenderPose = 4, FrontWheelPose = 8, RearWheelPose = 9;

}  // namespace

CameraPose::CameraPosition CarDatas::GetcameraPosition(int index) const {
    CameraPose::CameraPosition pose = cameraPose->GetcameraPosition(index);
    // Changes only the local copy. A FrontZ of 1.3 gives x = -1.3.
    if (index == FrontFenderPose || index == FrontWheelPose) pose.positon.x = -FrontZ;
    if (index == RearFenderPose || index == RearWheelPose) pose.positon.x = -RearZ;
    return pose;
}
