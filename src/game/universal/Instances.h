// Steps that every spawner takes with the instances it loads.
#pragma once

#include "engine/core/Object.h"

namespace Dorvu {

// An inactive root: what is instantiated under it sleeps until it is moved out.
inline engine::Object& CreateHiddenContainer(std::string name) {
    engine::Object& container = engine::Object::Create(std::move(name));
    container.SetActive(false);
    return container;
}

// Makes the instance a child that sits exactly on its parent. One that slept wakes in that place.
inline void PlaceOn(engine::Object& instance, engine::Object& parent) {
    instance.transform().SetLocalPosition({});
    instance.transform().SetLocalRotation({});
    instance.SetParent(parent, engine::Keep::LocalPose);
}

}  // namespace Dorvu
