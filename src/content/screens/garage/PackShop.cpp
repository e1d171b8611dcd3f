/*
 * Fills a page with the packs of one currency, a card for each. AddPackShop goes through the item
 * database, picks the packs by their first reward and gives each card to CurrencyBuy together with
 * its pack.
 */
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/wallet/CurrencyButtton.h"
#include "game/garage/wallet/CurrencyBuy.h"
#include "game/services/ContentPaths.h"
#include "game/services/item/ItemControlDatabase.h"
#include "game/services/item/ItemKinds.h"

using namespace engine;

using namespace Talvoric::Service;

namespace content::garage_screens {
namespace {

kit::ButtonNode AddPackCard(Object& row, const std::string& name, Color color) {
    const auto card = kit::Card(row, name).Rounded(theme::Radius).Size(256, 440).Least(176);
    card->shade = Color::White.Shaded(0.55f);
    card->color = Lerp(theme::Surface, color, 0.16f);
    card->outlineWidth = 1.5f;
    card->outlineColor = color.WithAlpha(0.4f);
    kit::Glow(card, "Glow", color.WithAlpha(0.4f), 248).At(Align::Top, 0, 48);
    const auto price = kit::Button(card, "Buy", {}, Style::Positive).Dock(Align::Bottom, theme::Target, 20);
    // The price looks like a button, but its graphic lets touches through to the card, which is
    // clickable as a whole.
    price->targetGraphic->raycastTarget = false;
    const kit::MarkParts discount = kit::Tag(card, "Discount", {}, theme::Bad);
    discount.face.At(Align::TopLeft, theme::Gap, theme::Gap);

    const auto button = kit::Clickable(card);
    auto& view = card.Add<CurrencyButtton>();
    view.button = button;
    view.icon = kit::Picture(card, "Picture").Dock(Align::Top, 208, {24, 52});
    view.title = kit::Heading(card, "Title").Centered().Dock(Align::Bottom, 40, {12, 0, 12, 112});
    view.priceText = kit::LabelOf(price);
    view.discountRoot = discount.face;
    view.discountText = discount.text;
    view.canvasGroup = card.Add<ui::CanvasGroup>();
    return button;
}

}  // namespace

void AddPackShop(kit::RectNode page, CurrencyType currency) {
    auto& shop = page.Add<CurrencyBuy>();
    const auto row = kit::Row(page, "Packs", theme::Gap, Align::Center).Fill().Shrinking();
    for (const ItemTrait* item : Assets::Require<Item::ItemControlDatabase>(ContentPaths::Currency.Database).items) {
        // Items without the currency trait give null and are skipped, so the null test must stay
        // ahead of the look at rewards. A pack needs at least one reward, and the first alone
        // decides: gems first and money second puts it among the gem packs.
        const auto* pack = item->GetTraitAs<Item::CurrencyTrait>();
        if (!pack || pack->rewards.at(0).id != currency) continue;
        shop.entries.push_back(
            {AddPackCard(row, pack->id, currency == CurrencyType::Gem ? GemColor : theme::Money), pack});
    }
}

}  // namespace content::garage_screens
