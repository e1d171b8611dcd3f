// The classic generation's game scenes.
#pragma once

namespace content {

// "City", "DriftTrack", "RacingTrack" and "Hangar".
void RegisterDrivingScenes();

}  // namespace content
