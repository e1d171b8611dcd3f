/*
 * Carries out the small steps that the garage's screens share: filling widgets, removing spawned
 * objects, turning prices into text, buying, scrolling and publishing changes. Helpers that take a
 * Ref or a pointer test it and do nothing, or return null or 0, when it is missing. Buy takes
 * references instead, so its caller must already have the service and the item.
 */
#include "game/garage/GarageHelpers.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace garage {

void SetText(const Ref<ui::Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetSprite(const Ref<ui::Image>& image, SpritePtr sprite) {
    if (image) image->sprite = std::move(sprite);
}

void SetInteractable(const Ref<ui::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void RemoveClicks(const Ref<ui::Button>& button) {
    if (button) button->onClick.RemoveAll();
}

void Discard(Object& object) {
    object.SetActive(false);
    object.Destroy();
}

void DiscardChildren(const Ref<Object>& parent) {
    if (!parent) return;
    // A copy of the list, so that removing children cannot disturb the loop over them.
    auto children = parent->Children();
    DiscardAll(children);
}

void Offer::Show(const Ref<ui::Button>& button, const Ref<ui::Text>& labelText, const Ref<ui::Text>& priceText) const {
    SetInteractable(button, enabled);
    SetText(labelText, label);
    SetText(priceText, price);
}

int MoneyPrice(const ItemTrait* item) {
    return item ? MoneyPart(item->price) : 0;
}

// A missing quote counts as an empty price.
int QuotedMoney(const IPurchaseService* purchase, const ItemTrait* item) {
    return purchase ? MoneyPart(purchase->GetPrice(item).value_or(Price{})) : 0;
}

std::string PositiveAmountText(int amount) {
    return amount > 0 ? std::to_string(amount) : "";
}

std::string FirstAmountText(const Price& price) {
    return price.lines.empty() ? "" : std::to_string(price.lines.front().amount);
}

std::string LinesText(const Price& price) {
    std::vector<std::string> lines;
    lines.reserve(price.lines.size());
    for (const CurrencyAmount& line : price.lines)
        lines.push_back(fmt::format("{} {}", line.amount, EnumName(line.id)));
    return Join(lines, " + ");
}

bool Buy(IPurchaseService& purchase, const ItemTrait& item, const std::string& ownerId, const std::string& meta,
         float discountMultiplier) {
    return purchase.TryPurchase(item.id, CurrencyType::Money, false, 1, ownerId, discountMultiplier, meta).success;
}

const CarTrait* ActiveCar(const ISaveService* save, const IItemService* items) {
    return save && items ? items->GetAnyAs<CarTrait>(save->GetActiveVehicle()) : nullptr;
}

void AnnounceInventoryChange(const std::string& ownerId, const std::string& itemId, const std::string& changeMeta,
                             UIRefreshReason reason, const std::string& refreshMeta) {
    Publish(InventoryChangedSignal{ownerId, itemId, changeMeta});
    Publish(UIRefreshRequestedSignal{reason, ownerId, refreshMeta});
}

void ScrollIntoView(const engine::Ref<engine::Object>& tile) {
    const auto strip = tile ? tile->GetInParents<engine::ui::ScrollView>() : nullptr;
    if (!strip || !strip->viewport || !strip->content || !strip->horizontal) return;
    // A tile spawned in this frame may not have its final place yet, so layouts that are due run
    // before its corners are measured.
    engine::ui::RebuildDueLayouts();
    const auto corners = tile->Get<engine::ui::RectTransform>()->WorldCorners();
    const float left = strip->viewport->ScreenToLocal(corners[0].XY()).x;
    const float right = strip->viewport->ScreenToLocal(corners[2].XY()).x;
    const engine::Rect view = strip->viewport->LocalRect();
    // With a view from -200 to 200, a tile from 150 to 250 gives -50 and one from -260 to -160
    // gives 60. A tile that sticks out on both sides is aligned by its right edge, since that is
    // tested first.
    const float shift = right > view.max.x ? view.max.x - right : (left < view.min.x ? view.min.x - left : 0.0f);
    if (shift == 0.0f) return;
    strip->content->SetAnchoredPosition(strip->content->AnchoredPosition() + engine::Vec2{shift, 0.0f});
    // Ends any scrolling still under way, which could carry the tile out of view again.
    strip->StopMovement();
}

// Without a bus the token is left as it is.
void StopListening(SubscriptionToken& token) {
    if (auto* bus = ServiceManager::Find<ISignalBus>()) bus->Unsubscribe(token);
}

}  // namespace garage
