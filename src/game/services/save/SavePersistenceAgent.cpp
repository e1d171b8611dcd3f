/*
 * Ties the save service to the app's life cycle: the pointer is looked up once at creation, and if
 * none was found, pausing and quitting write nothing. Resuming writes nothing either.
 */
#include "game/services/save/SavePersistenceAgent.h"

#include "engine/core/Log.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

namespace Talvoric::Service::Save {

void SavePersistenceAgent::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    if (_save) {
        _save->Load(DefaultSlot);
    } else {
        Log::Warning("[SavePersistenceAgent] ISaveService not ready in Awake.");
    }
}

void SavePersistenceAgent::OnAppPause(bool paused) {
    if (paused && _save) _save->SaveNow();
}

void SavePersistenceAgent::OnAppQuit() {
    if (_save) _save->SaveNow();
}

}  // namespace Talvoric::Service::Save
