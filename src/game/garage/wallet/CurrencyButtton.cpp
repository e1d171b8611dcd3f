/*
 * Fills one shop button from the values a caller passes in. Bind is the short form and hands
 * everything to BindAdvanced, which sets the icon and texts first, then works out whether the
 * button can be used and makes the click, the alpha and the canvas group agree on it. Each call
 * sets all of this again, so a view can be bound anew for another pack.
 */
#include "game/garage/wallet/CurrencyButtton.h"

#include "engine/ui/CanvasGroup.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

namespace {

constexpr float DimmedAlpha = 0.6f;

void ShowUnlessBlank(const Ref<ui::Text>& label, const std::string& text) {
    SetShown(label, !IsBlank(text));
    SetText(label, text);
}

}  // namespace

void CurrencyButtton::Bind(int index, SpritePtr iconSprite, const std::string& titleText, const std::string& subText,
                           const std::string& priceOrOwned, OnClick onClick) {
    BindAdvanced(index, std::move(iconSprite), titleText, subText, priceOrOwned, std::move(onClick), "", false, false,
                 true);
}

void CurrencyButtton::BindAdvanced(int index, SpritePtr iconSprite, const std::string& titleText,
                                   const std::string& subText, const std::string& priceTextOrOwned, OnClick onClick,
                                   const std::string& discountLabel, bool hasDiscount, bool isOwned,
                                   bool interactable) {
    // The null check has to come before the move, which may leave iconSprite empty.
    if (icon) {
        icon->SetEnabled(iconSprite != nullptr);
        icon->sprite = std::move(iconSprite);
        icon->keepAspect = true;
    }
    ShowUnlessBlank(title, titleText);
    ShowUnlessBlank(sub, subText);
    ShowUnlessBlank(priceText, priceTextOrOwned);
    ShowUnlessBlank(discountText, hasDiscount ? discountLabel : "");
    SetShown(discountRoot, hasDiscount && !IsBlank(discountLabel));
    SetShown(ownedRoot, isOwned);

    // An owned pack can't be pressed even when the caller passes interactable as true. Without a
    // button there is nothing to block, so the view is not dimmed.
    const bool usable = !button || (interactable && !isOwned);
    RemoveClicks(button);
    SetInteractable(button, usable);
    // The click keeps its own copies of index and onClick, since it runs long after this call has
    // returned.
    if (usable && onClick) AddClick(button, this, [index, onClick] { onClick(index); });
    if (!canvasGroup) return;
    canvasGroup->alpha = usable ? 1 : DimmedAlpha;
    canvasGroup->interactable = usable;
    canvasGroup->blocksRaycasts = true;
}
