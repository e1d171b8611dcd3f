// What the car shares with the classic menu above it. The menu's classes name these by aliases.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace engine {
class Camera;
}

enum class WheelSelectType { FRONT, BACK, BOTH };
ENUM_NAMES(WheelSelectType, FRONT, BACK, BOTH)

enum class EngineUpgradeType { ENGINE, DIFFERENTIAL, SUSPENSION, BRAKE, AIR };
ENUM_NAMES(EngineUpgradeType, ENGINE, DIFFERENTIAL, SUSPENSION, BRAKE, AIR)

// The camera may be null.
using CameraChange = engine::Event<const engine::Ref<engine::Camera>&>;

// The base of MainMenuCameraManager.
struct MenuCameraEvents {
    static inline CameraChange OnCameraChange;
};
