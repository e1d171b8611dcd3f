// The gifts that lie about the open world: one at each place, until it is collected, and again after a day.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Template.h"
#include "engine/storage/Record.h"
#include "game/missions/GameManger.h"

class GiftItem : public engine::Component {
public:
    engine::Ref<engine::Transform> rotateObj;
    int itemAmount = 0;
    std::string itemType;
    bool giftColleted = false;
    std::string giftId;  // that of its place

    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool IsCurrency() const;

    // Frames of one length turn it alike, so a turn is worked out again only when the frame's length changes.
    float lastTurnDelta = 0;  // s
    engine::Quat lastTurn;
};

// A gift's place, inside a piece of the map that comes and goes.
class GiftSector : public engine::Component {
public:
    std::string id;  // a GUID that must stay the same from run to run

    explicit GiftSector(std::string id);
    // With a new id.
    GiftSector();

    void OnCreate() override;
    void OnDestroy() override;
};

// A place's icon on the map.
class GiftMapObj : public engine::Component {
public:
    std::string id;

    void SetActive(bool collected) const { object().SetActive(!collected); }
};

class GiftManager : public engine::Component {
public:
    static constexpr int CityPlaces = 39;

    struct GiftItemData {
        engine::Template mesh;  // has a GiftItem
        int posibilty = 0;      // a weight
    };

    // Parallel lists. A place may stand in them more than once.
    struct GiftCollected {
        std::vector<std::string> id;
        std::vector<bool> isCollected;

        static std::string Key(GameManger::Map map) { return "GiftCollected" + engine::EnumName(map); }
        // By the place's first entry.
        bool Has(const std::string& place) const;
        void Fields(engine::Archive& a) { a("id", id)("isCollected", isCollected); }
        void AfterRead() { isCollected.resize(id.size()); }
    };

    static inline engine::Ref<GiftManager> Instance;

    std::vector<GiftItemData> items;
    std::vector<engine::Ref<GiftMapObj>> miniMapObjs;
    // The places that have been given a gift in this scene, and those gifts.
    std::vector<std::string> ids;
    std::vector<engine::Ref<GiftItem>> gift;
    GiftCollected giftCollected;

    void OnEnableGift(const std::string& id, engine::Transform& place);
    // Keeps the gift for when its place comes back.
    void OnDisableGift(const std::string& id);
    void GiftColected(const std::string& id);
    bool IsColected(const std::string& id) const { return giftCollected.Has(id); }
    // Throws when no item has any weight.
    GiftItem& GetRandomGift(engine::Transform& place) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { Instance = nullptr; }

private:
    void ShowIcons(const std::string& id, bool collected) const;

    GameManger::Map map = GameManger::Map::CityOpen;
};
