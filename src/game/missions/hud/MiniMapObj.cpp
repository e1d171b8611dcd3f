/*
 * Puts the object's icon on the map when enabled and takes it off by the returned id when
 * disabled.
 */
#include "game/missions/hud/MiniMapObj.h"

#include "game/missions/hud/MiniMapUI.h"

void MiniMapObj::OnEnable() {
    if (!MiniMapUI::Instance) return;
    id =
        MiniMapUI::Instance->AddMipMapObj(mapImage, cursorImage, imageColor, rotateObj, isMine, imageSize, transform());
}

void MiniMapObj::OnDisable() {
    if (MiniMapUI::Instance) MiniMapUI::Instance->RemoveMipMapObj(id);
}
