// The buttons and cards of the container shop and its reel.
#pragma once

#include "game/garage/GarageFwd.h"

// A container's card with a mark for the chosen one. Bind ends by clearing the mark, so an owner
// that rebinds a card has to call SetSelected afterwards to keep it marked.
class ContainerButtonUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title, price;
    engine::Ref<engine::ui::Button> button;  // its own when unset
    engine::Ref<engine::Object> selectedImage;

    void Bind(const ContainerTrait& trait, std::function<void(const ContainerTrait*)> onClick);
    void SetSelected(bool selected);
};

// A button for one reward. Its click handler holds its own copy of the item id, so the caller's
// string need not outlive Bind.
class RewardButtonUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Button> button;  // its own when unset

    void Bind(const std::string& itemId, const std::string& displayTitle, engine::SpritePtr displayIcon,
              std::function<void(const std::string&)> onClick);
};

// One way to pay for a container of the warehouse.
class WarehouseBuyButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> priceText, priceTypeText;
    // Bind overwrites this with the currency it is given.
    CurrencyType type = CurrencyType::Money;

    // newIcon is an image widget, not a picture: it replaces the icon reference, and null keeps
    // the present one.
    void Bind(const engine::Ref<engine::ui::Image>& newIcon, const std::string& price, const std::string& priceType,
              std::function<void(CurrencyType)> onClick, CurrencyType currency);
};

// Lets the reel treat a card without knowing its class: it fills the card through Bind and reads
// the drawn card's id back through ItemId.
class ISpinItemUI {
public:
    virtual ~ISpinItemUI() = default;
    virtual const std::string& ItemId() const = 0;
    // Without a title it shows the id.
    virtual void Bind(const std::string& itemId, std::optional<std::string> title, engine::SpritePtr icon) = 0;
};

class SpinItemUI : public engine::Component, public ISpinItemUI {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Image> iconImage;

    const std::string& ItemId() const override { return boundId; }
    void Bind(const std::string& itemId, std::optional<std::string> title, engine::SpritePtr icon) override;

private:
    // Empty until the first Bind, so a card that was not bound gives an empty id.
    std::string boundId;
};

// A slot for one reward of a container. Bind accepts null for a slot without a reward and then
// passes on no sprite and an empty title.
class WarehouseRewardSlotUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;

    void Bind(const Talvoric::Service::Item::ContainerRewardEntry* entry);
};
