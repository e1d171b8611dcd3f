/*
 * Shows the pressed state while the button is held, or in toggle mode flips it on press and
 * ignores the release.
 */
#include "game/classic/core/widgets/ButtonChangeSprite.h"

#include "engine/ui/Image.h"

void ButtonChangeSprite::OnDown() {
    if (toogle) lastStatus = !lastStatus;
    Show(!toogle || lastStatus);
}

void ButtonChangeSprite::OnUp() {
    if (!toogle) Show(false);
}

void ButtonChangeSprite::Show(bool pressed) const {
    if (const engine::SpritePtr& sprite = pressed ? pressedSprite : normalSprite) image->sprite = sprite;
    if (OnObj) OnObj->SetActive(pressed);
}
