// The map: small and turning with the player, or full and north up. A tapped icon is pointed to on the screen.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

namespace engine::ui {
class Canvas;
}

// An icon on the map.
class MiniMapUIObj : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::Transform> objTransform;
    engine::Ref<engine::ui::RectTransform> rectTrans;
    engine::SpritePtr d3CursorImage;
    bool rotateObj = false;
    engine::Ref<engine::ui::Image> marketImage;  // the ring of the selection

    void Market(bool active) const;

private:
    friend class MiniMapUI;

    // Where the map last placed it, to the bit; none before its first placing.
    std::optional<engine::Vec2> placedAt;
};

// Measures the drag on the full map.
class MapMove : public engine::Component {
public:
    engine::Vec2 deltaPos;  // this frame's, in pixels, with its sign reversed

    engine::Vec2 DeltaPos() const { return deltaPos; }
    void EventMouseDown();
    void EventMouseUp();

    void OnUpdate() override;

private:
    bool mousePrees = false;
    engine::Vec2 lastPos;
};

class MiniMapUI : public engine::Component {
public:
    enum class MapType { Map_City, Map_Drift, Map_Racing, Map_Hangar };

    struct MapSetting {
        std::string name;
        MapType mapType = MapType::Map_City;
        engine::Vec2 ofset, worlMaxSize;  // the middle and the extent of what it shows, in the world's x and z
        engine::Vec2 imageSize;
        engine::SpritePtr mapSprite;
        engine::Vec2 moveLimit;  // of the drag, at the greatest zoom
    };

    // Created before the markers.
    static constexpr int ExecutionOrder = -60;

    static inline engine::Ref<MiniMapUI> Instance;

    std::vector<MapSetting> mapsSetting;
    MapType mapType = MapType::Map_City;
    engine::Ref<engine::Object> mapsObjParent, miniParent, maskParent, mapParent, mapMoveParent, cursor3DParent;
    engine::Ref<engine::ui::Image> mapImage;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::SpritePtr markSprite;
    engine::Ref<MapMove> mapMove;
    engine::Ref<engine::ui::Image> D3Cursor;  // anchored to the canvas's lower left corner
    engine::Ref<engine::ui::Text> D3CursorText;
    std::vector<engine::Ref<MiniMapUIObj>> mapsObj;  // all but the player's
    float zoom = 1, MaxZoom = 2;

    // Gives the id by which to remove it.
    int AddMipMapObj(engine::SpritePtr minimapSprite, engine::SpritePtr d3Cursor, engine::Color color, bool rotateObj,
                     bool isMine, engine::Vec2 imageSize, engine::Transform& shown);
    void RemoveMipMapObj(int id);
    void ZoomIn();
    void ZoomOut();
    void MapButton();
    void CloseMap();
    // Selects it, or ends the selection when it was selected.
    void MapObjClick(MiniMapUIObj& icon);
    engine::Vec2 GetUIPos(const engine::Transform& obj) const;
    void SetIndi(const engine::Transform& indicated, engine::SpritePtr indicatorImage) const;
    MiniMapUIObj& GetPooledObj();
    void SceneCarLoader_onReadyCar(engine::Object& readyCar);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void SetMini(bool mini);
    void Place(MiniMapUIObj& icon) const;
    void FollowPlayer(float heading) const;
    void FollowDrag(float heading) const;

    MapSetting currentMap;
    std::vector<engine::Ref<MiniMapUIObj>> pool;
    engine::Ref<MiniMapUIObj> mineUI, target;
    engine::Ref<engine::Object> car;
    int idCounter = 0;
    bool mapIsMini = true, start = false;
};
