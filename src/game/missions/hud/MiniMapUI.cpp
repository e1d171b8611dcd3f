/*
 * Draws objects as icons over a map image and points to the selected one on the screen. A ready
 * car picks the map's settings and starts the drawing. Markers add and remove icons by id, and
 * removed icons go to a pool for reuse. In a late update the icons are placed from world
 * positions, then the map moves, either to keep the player in the middle or by the drag that
 * MapMove measured, and last the pointer is set or hidden. No icon is placed until both a matching
 * map and the player's own icon exist.
 */
#include "game/missions/hud/MiniMapUI.h"

#include <algorithm>
#include <cstring>

#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

namespace {

constexpr float MinZoom = 0.75f, ZoomStep = 0.1f;
// The span from MinZoom to the default MaxZoom, 2 - 0.75. At zoom 2 the whole moveLimit is open to
// the drag, at zoom 1 a fifth of it, at 0.75 none.
constexpr float ZoomsToFullDrag = 1.25f;
constexpr float RingScale = 1.5f;
constexpr float IndicatorMargin = 0.1f;  // of the canvas

}  // namespace

void MiniMapUIObj::Market(bool active) const {
    marketImage->object().SetActive(active);
}

void MapMove::EventMouseDown() {
    lastPos = Input::PointerPosition();
    mousePrees = true;
}

void MapMove::EventMouseUp() {
    mousePrees = false;
    lastPos = {};
}

// Rebuilt from zero on each frame, so the map stops with the pointer. A mouse going from x 100 to
// 110 gives -10, which FollowDrag subtracts, moving the map by +10.
void MapMove::OnUpdate() {
    deltaPos = {};
    if (App::isMobile && !Input::Touches().empty()) {
        deltaPos = -Input::Touches().front().delta;
    } else if (mousePrees) {
        deltaPos = lastPos - Input::PointerPosition();
        lastPos = Input::PointerPosition();
    }
}

void MiniMapUI::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, &MiniMapUI::SceneCarLoader_onReadyCar);
}

void MiniMapUI::SceneCarLoader_onReadyCar(Object& readyCar) {
    car = readyCar;
    for (const MapSetting& setting : mapsSetting) {
        if (setting.mapType != mapType) continue;
        currentMap = setting;
        start = true;
    }
    if (!start) return object().SetActive(false);
    mapImage->sprite = currentMap.mapSprite;
    mapImage->rect().SetSizeDelta(currentMap.imageSize);
}

MiniMapUIObj& MiniMapUI::GetPooledObj() {
    if (!pool.empty()) {
        MiniMapUIObj& icon = *pool.front();
        pool.erase(pool.begin());
        icon.object().SetActive(true);
        return icon;
    }
    const auto build = [](Object& root) {
        auto& icon = root.Add<MiniMapUIObj>();
        icon.rectTrans = ui::RectTransform::Of(root);
        root.Add<ui::Image>().raycastTarget = true;
        root.Add<ui::Button>();
        Object& ring = root.AddChild("Ring");
        ui::RectTransform::Of(ring);
        icon.marketImage = ring.Add<ui::Image>();
    };
    return *Build("MapIcon", build, {mapsObjParent}).Get<MiniMapUIObj>();
}

int MiniMapUI::AddMipMapObj(SpritePtr minimapSprite, SpritePtr d3Cursor, Color color, bool rotateObj, bool isMine,
                            Vec2 imageSize, Transform& shown) {
    MiniMapUIObj& icon = GetPooledObj();
    // A pooled icon still carries the handler of its former use, and two of them would select it
    // and undo that in one click.
    auto& clicks = icon.Get<ui::Button>()->onClick;
    clicks.RemoveAll();
    clicks.Add(this, [this, &icon] { MapObjClick(icon); });

    icon.transform().SetLocalScale(Vec3::One);
    icon.transform().SetLocalRotation({});
    icon.rectTrans->SetSizeDelta(imageSize);
    auto& image = *icon.Get<ui::Image>();
    image.sprite = std::move(minimapSprite);
    image.color = color;
    icon.marketImage->rect().SetSizeDelta(imageSize * RingScale);
    icon.marketImage->sprite = markSprite;
    icon.Market(false);

    // Forgets the former use's place, or Place could take a reused icon as already standing where
    // it should.
    icon.placedAt.reset();
    // Ids start at 1, so the 0 of a marker that was not added matches no icon.
    icon.id = ++idCounter;
    icon.d3CursorImage = std::move(d3Cursor);
    icon.objTransform = shown;
    icon.rotateObj = rotateObj;
    if (isMine) {
        mineUI = icon;
        icon.rectTrans->SetAnchoredPosition({});
    } else {
        mapsObj.emplace_back(icon);
    }
    return icon.id;
}

void MiniMapUI::RemoveMipMapObj(int id) {
    const auto hasId = [id](const Ref<MiniMapUIObj>& icon) { return icon && icon->id == id; };
    // A pooled icon must not stay selected, or the pointer would keep following its old object.
    if (hasId(target)) target = nullptr;
    Ref<MiniMapUIObj> removed;
    if (hasId(mineUI)) {
        removed = std::exchange(mineUI, nullptr);
    } else if (const auto* listed = FindIf(mapsObj, hasId)) {
        removed = *listed;
        std::erase_if(mapsObj, hasId);
    }
    if (!removed) return;
    removed->object().SetActive(false);
    pool.push_back(removed);
}

void MiniMapUI::MapObjClick(MiniMapUIObj& icon) {
    if (target) target->Market(false);
    target = target.Get() == &icon ? nullptr : &icon;
    if (target) target->Market(true);
}

// Scales the distance from the map's middle to image units, before any zoom. With worlMaxSize 1000
// and imageSize 500, an object 200 beyond `ofset` in x lands at 100.
Vec2 MiniMapUI::GetUIPos(const Transform& obj) const {
    const Vec3 world = obj.Position();
    return {(world.x - currentMap.ofset.x) / currentMap.worlMaxSize.x * currentMap.imageSize.x,
            (world.z - currentMap.ofset.y) / currentMap.worlMaxSize.y * currentMap.imageSize.y};
}

void MiniMapUI::OnLateUpdate() {
    if (!start || !mineUI) return;
    mapImage->transform().SetLocalScale(Vec3::One * zoom);
    for (const auto& icon : mapsObj) Place(*icon);
    // Must come before the map moves, since FollowPlayer reads this icon's anchored position.
    Place(*mineUI);

    const float heading = mineUI->objTransform->Euler().y;
    if (mapIsMini) {
        FollowPlayer(heading);
    } else {
        FollowDrag(heading);
    }
    if (target) {
        SetIndi(*target->objTransform, target->d3CursorImage);
    } else {
        D3Cursor->object().SetActive(false);
    }
}

// Most of what the map shows stands still, and an icon placed again where it is would change nothing.
void MiniMapUI::Place(MiniMapUIObj& icon) const {
    const Vec2 place = GetUIPos(*icon.objTransform);
    if (icon.placedAt && std::memcmp(&*icon.placedAt, &place, sizeof place) == 0) return;
    icon.rectTrans->SetAnchoredPosition(place);
    icon.placedAt = place;
}

void MiniMapUI::FollowPlayer(float heading) const {
    // Icon places are in unscaled image units, hence the zoom: a player at x 50 with zoom 2 pulls
    // the map to -100.
    mapImage->rect().SetAnchoredPosition(mineUI->rectTrans->AnchoredPosition() * -zoom);
    maskParent->transform().SetLocalEuler({0, 0, heading});
    mineUI->transform().SetRotation({});
}

void MiniMapUI::FollowDrag(float heading) const {
    const Vec2 limit = currentMap.moveLimit * ((zoom - MinZoom) / ZoomsToFullDrag);
    const Vec2 moved = mapImage->rect().AnchoredPosition() - mapMove->deltaPos;
    mapImage->rect().SetAnchoredPosition({Clamp(moved.x, -limit.x, limit.x), Clamp(moved.y, -limit.y, limit.y)});
    maskParent->transform().SetLocalRotation({});
    mineUI->transform().SetLocalEuler({0, 0, -heading});
}

void MiniMapUI::ZoomIn() {
    zoom = std::min(zoom + ZoomStep, MaxZoom);
}

void MiniMapUI::ZoomOut() {
    zoom = std::max(zoom - ZoomStep, MinZoom);
}

void MiniMapUI::MapButton() {
    SetMini(false);
}

void MiniMapUI::CloseMap() {
    SetMini(true);
    zoom = 1;
}

void MiniMapUI::SetMini(bool mini) {
    mapIsMini = mini;
    miniParent->SetActive(mini);
    mapParent->SetActive(!mini);
    mapImage->object().SetParent(mini ? maskParent : mapMoveParent, Keep::LocalPose);
    // Clears the offset left by the other mode, which would otherwise carry over with the local
    // pose.
    mapImage->rect().SetAnchoredPosition({});
    mapImage->transform().SetLocalRotation({});
}

void MiniMapUI::SetIndi(const Transform& indicated, SpritePtr indicatorImage) const {
    D3Cursor->object().SetActive(true);
    D3Cursor->sprite = std::move(indicatorImage);
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !car) return;

    const Vec3 onScreen = camera->WorldToScreen(indicated.Position());
    const Vec2 size = canvas->rect().Size();
    Vec2 place = Vec2{onScreen.x, onScreen.y} / canvas->ScaleFactor();
    // Behind the camera the projection comes out mirrored through the middle of the screen, so it
    // is mirrored back before the clamp.
    if (onScreen.z <= 0) place = size - place;
    // On a canvas 1000 wide the pointer stays between 100 and 900, so a target off the screen is
    // shown near the edge.
    const Vec2 low = size * IndicatorMargin, high = size - low;
    D3Cursor->rect().SetAnchoredPosition({Clamp(place.x, low.x, high.x), Clamp(place.y, low.y, high.y)});
    const float metres = (indicated.Position() - car->transform().Position()).Length();
    D3CursorText->SetText(std::to_string(TruncateToInt(metres)) + "M");
}
