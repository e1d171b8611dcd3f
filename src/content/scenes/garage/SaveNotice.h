// Tells the player, in the game's toast, that the garage's progress is not being saved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/services/ServicesFwd.h"

class GameNotificationItem;

namespace content {

// Once when writes of the save start failing, and once more only after one has succeeded in between. It lives as long
// as the services, in whichever scene they are.
class SaveNotice : public engine::Component {
public:
    static constexpr float ShownSeconds = 5;

    engine::Ref<engine::Object> lane;
    engine::Template toastPrefab;

    void OnUpdate() override;

private:
    engine::Routine Show();

    engine::Ref<ISaveService> save;
    bool told = false;
};

// Its toast lane on a canvas of its own above the garage's screens, under the given object.
void AddSaveNotice(engine::Object& services);

}  // namespace content
