/*
 * Puts a weighted random gift at each place as its piece of the map appears, and remembers which
 * were collected. A GiftSector reports its coming and going to the manager, which makes, keeps or
 * hides the gift. Touching a GiftItem adds it to the inventory and has the manager mark the place
 * in the saved record. The manager's Instance must be set before a sector is created.
 */
#include "game/missions/world/GiftManager.h"

#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/records/TimeApi.h"
#include "game/missions/Tags.h"

using namespace engine;

bool GiftItem::IsCurrency() const {
    return itemType == item_types::Money || itemType == item_types::KaCoin;
}

void GiftItem::OnUpdate() {
    constexpr float DegreesPerSecond = 90;
    if (const float delta = Time::Delta(); delta != lastTurnDelta) {
        lastTurnDelta = delta;
        lastTurn = Quat::Euler((IsCurrency() ? Vec3::Forward : Vec3::Right) * (DegreesPerSecond * delta));
    }
    // Normalized each frame, since rounding errors would otherwise pile up in a rotation that is
    // built on its own last value.
    rotateObj->SetLocalRotation((rotateObj->LocalRotation() * lastTurn).Normalized());
}

void GiftItem::OnTriggerEnter(Collider& other) {
    if (giftColleted || !other.HasTag(event_tags::Player)) return;
    // Set before anything else, so that a second collider of the player cannot collect the gift
    // again.
    giftColleted = true;
    object().SetActive(false);
    InventoryManager::Instance->AddItem(itemType, itemAmount, !IsCurrency());
    GiftManager::Instance->GiftColected(giftId);
}

GiftSector::GiftSector(std::string id) : id(std::move(id)) {}

GiftSector::GiftSector() : id(NewGuid()) {}

void GiftSector::OnCreate() {
    GiftManager::Instance->OnEnableGift(id, transform());
}

void GiftSector::OnDestroy() {
    // The manager may go before the sector does, and then clears Instance.
    if (GiftManager::Instance) GiftManager::Instance->OnDisableGift(id);
}

bool GiftManager::GiftCollected::Has(const std::string& place) const {
    const int entry = IndexOf(id, place);
    // A place without an entry gives an index out of range and so counts as not collected.
    return InRange(isCollected, entry) && isCollected[entry];
}

void GiftManager::OnCreate() {
    Instance = this;
    map = GameManger::Instance->gameMap;
    const std::string resetKey = "LastResetGift" + EnumName(map);
    // The first day is counted from the first visit.
    if (!Prefs::Has(resetKey)) TimeApi::SaveTime(resetKey, TimeApi::GetTimeNow());
    // Whole days count: after 23 hours this is 0 and nothing changes, after 25 it is 1 and the
    // gifts are reset. The next day then runs from that visit.
    if (TimeApi::GetElapsedTimeFromSave(resetKey).Days() <= 0) return;

    giftCollected.isCollected.assign(giftCollected.isCollected.size(), false);
    TimeApi::SaveTime(resetKey, TimeApi::GetTimeNow());
    Data::SaveData(giftCollected, GiftCollected::Key(map));
}

void GiftManager::OnStart() {
    giftCollected = Data::LoadData<GiftCollected>(GiftCollected::Key(map));
}

void GiftManager::ShowIcons(const std::string& id, bool collected) const {
    for (const auto& icon : miniMapObjs) {
        // The icon's SetActive takes "collected" and hides the icon when it is true.
        if (icon && icon->id == id) icon->SetActive(collected);
    }
}

void GiftManager::OnEnableGift(const std::string& id, Transform& place) {
    const bool collected = IsColected(id);
    ShowIcons(id, collected);
    if (const int known = IndexOf(ids, id); known >= 0) {
        GiftItem& kept = *gift[known];
        kept.object().SetParent(place.object());
        // Either flag keeps the gift hidden: its own, or the one in the saved record.
        if (!kept.giftColleted && !collected) kept.object().SetActive(true);
        return;
    }
    if (collected) return;

    GiftItem& made = GetRandomGift(place);
    made.giftId = id;
    // A place left uncollected on an earlier visit may already have an entry and gets another
    // here, which is why GiftColected marks all of them. `ids` and `gift` must grow together, as
    // they share an index.
    giftCollected.id.push_back(id);
    giftCollected.isCollected.push_back(false);
    ids.push_back(id);
    gift.emplace_back(made);
}

GiftItem& GiftManager::GetRandomGift(Transform& place) const {
    int total = 0;
    for (const GiftItemData& item : items) total += item.posibilty;
    // With weights 5, 3 and 2, a draw of 6 becomes 1 after the first item and -2 after the second,
    // which is chosen. An item of weight 0 cannot turn the draw negative and is never chosen.
    int draw = Random::Range(0, total);
    for (const GiftItemData& item : items) {
        draw -= item.posibilty;
        if (draw >= 0) continue;
        Object& made = Instantiate(item.mesh, place.object());
        made.transform().SetLocalPosition({});
        return *made.Get<GiftItem>();
    }
    throw std::runtime_error("No gift has any weight");
}

void GiftManager::OnDisableGift(const std::string& id) {
    const int known = IndexOf(ids, id);
    if (known < 0 || !gift[known]) return;
    // Moved under the manager because the place's object is being destroyed when its sector calls
    // this.
    gift[known]->object().SetParent(object());
    gift[known]->object().SetActive(false);
}

// A place may stand in several entries of the record; each is marked and stored in turn.
void GiftManager::GiftColected(const std::string& id) {
    for (int entry = 0; entry < Count(giftCollected.id); ++entry) {
        if (giftCollected.id[entry] != id) continue;
        giftCollected.isCollected[entry] = true;
        ShowIcons(id, true);
        Data::SaveData(giftCollected, GiftCollected::Key(map));
    }
}
