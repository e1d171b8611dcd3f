/*
 * Enables a part camera on creation and copies a field of view every update.
 */
#include "game/tools/ObjectScreenshotter.h"

#include "engine/render/Camera.h"

void Talvoric::Tools::Screenshots::PartShotCamera::OnCreate() {
    object().GetOrAdd<engine::Camera>().SetEnabled(true);
}

void SSCamera::OnUpdate() {
    thisCamera->fieldOfView = baseCamera->fieldOfView;
}
