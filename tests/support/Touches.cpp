/*
 * Finds where a finger could land on a target and feeds touches there, then runs frames so that
 * the game reacts. AimAt turns a target into candidate objects, and AimAtObject samples points of
 * each and asks ui::Raycast what a touch there would hit. Reading the screen and measuring its fit
 * share one walk over the canvases, which gathers the enabled widgets that WhyHidden lets through.
 * The state kept between calls is heldFingers: Hold fills it, Release empties it, and Drag and
 * PutDown consult it.
 */
#include "support/Touches.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/missions/hud/MiniMapUI.h"

using namespace engine;

namespace test {
namespace {

constexpr float FaintestVisible = 0.05f;
constexpr float SettlingSeconds = 2.0f;
constexpr int DragFrames = 12;

struct Finger {
    int id = 0;
    Vec2 position;
};

// Keyed by the target exactly as it was written, so Release and Drag find the finger only under
// the same spelling.
std::map<std::string, Finger> heldFingers;

// Where a finger can touch a target, or why it cannot.
struct Aim {
    std::optional<Vec2> point;
    std::string problem;
};

// Places all over a rectangle that are on screen and inside its masks, from its middle outwards.
std::vector<Vec2> ExposedPoints(const ui::RectTransform& rect) {
    const std::vector<Ref<ui::Mask>> masks = rect.GetAllInParents<ui::Mask>();
    const Rect area = rect.LocalRect();
    std::vector<Vec2> points;
    // Gives up to 25 points. The middle comes first, so a caller that takes the first good point
    // touches the centre when it can. The outermost samples lie a tenth in from the edges, so a
    // rectangle of which only a thinner strip shows counts as hidden.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 local = area.min + Scale(area.Size(), {x, y});
            const Vec2 point = rect.transform().ToWorldPoint({local.x, local.y, 0}).XY();
            const auto hides = [&](const auto& mask) {
                return mask->IsEnabled() && !mask->rect().ContainsScreenPoint(point);
            };
            if (Rect{{}, Screen::Size()}.Contains(point) && std::ranges::none_of(masks, hides)) points.push_back(point);
        }
    }
    return points;
}

// Empty for what can be seen.
std::string WhyHidden(const Object& object) {
    const Ref<ui::RectTransform> rect = object.Get<ui::RectTransform>();
    // An empty answer also means that the object has a RectTransform, which AimAtObject relies on
    // when it dereferences it.
    if (!object.IsActive()) return "is inactive";
    if (!rect || !object.GetInParents<ui::Canvas>()) return "is no part of the interface";
    if (ui::GroupState::Of(object).alpha < FaintestVisible) return "is faded out";
    return ExposedPoints(*rect).empty() ? "is off screen or scrolled out of view" : "";
}

// Skips closed screens whole, since a wait for a text looks on every frame.
template <class T>
void CollectVisible(const Object& object, std::vector<Ref<T>>& widgets) {
    if (!object.IsActive()) return;
    // Prunes only at zero alpha. A group at 0.03 is still walked, and its widgets are left to
    // WhyHidden.
    if (const auto group = object.Get<ui::CanvasGroup>(); group && group->IsEnabled() && group->alpha <= 0) return;
    if (const Ref<T> widget = object.Get<T>(); widget && widget->IsEnabled() && WhyHidden(object).empty()) {
        widgets.push_back(widget);
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectVisible(object.Child(i), widgets);
}

template <class T>
std::vector<Ref<T>> Visible() {
    std::vector<Ref<T>> widgets;
    for (const Ref<ui::Canvas>& canvas : ui::Canvas::All()) {
        CollectVisible(canvas->object(), widgets);
    }
    return widgets;
}

std::string Reading(const ui::Text& text) {
    return Trim(ui::WithoutTags(text.GetText()));
}

std::vector<Ref<ui::Text>> ReadableTexts() {
    std::vector<Ref<ui::Text>> texts = Visible<ui::Text>();
    std::erase_if(texts, [](const auto& text) { return text->color.a < FaintestVisible || Reading(*text).empty(); });
    return texts;
}

// A label is touched through its button, so a hit on an ancestor counts too.
Aim AimAtObject(const Object& object) {
    if (const std::string why = WhyHidden(object); !why.empty()) return {{}, why};
    if (!ui::GroupState::Of(object).interactable) return {{}, "is in a locked group"};
    std::string problem = "takes no touches";
    for (const Vec2 point : ExposedPoints(*object.Get<ui::RectTransform>())) {
        const Object* hit = ui::Raycast(point);
        if (hit && (hit->IsWithin(object) || object.IsWithin(*hit))) return {point, {}};
        // Each covered point overwrites the message, so the last cover met is the one reported,
        // and a later free point still wins.
        if (hit) problem = "is covered by " + hit->Path();
    }
    return {{}, problem};
}

// Texts that read exactly so, or failing those the ones that hold it. Those on controls come first.
std::vector<Ref<Object>> ObjectsReading(const std::string& wanted) {
    std::vector<Ref<Object>> exact, partial;
    for (const Ref<ui::Text>& text : ReadableTexts()) {
        const std::string reading = Reading(*text);
        // With "Play" wanted while "Play again" and "Play" are on screen, only the second is
        // returned; "Play again" is found when no text reads exactly "Play".
        if (Contains(reading, wanted)) (reading == wanted ? exact : partial).emplace_back(text->object());
    }
    std::vector<Ref<Object>> found = exact.empty() ? partial : exact;
    std::ranges::stable_partition(found, [](const Ref<Object>& at) { return !!at->GetInParents<ui::Control>(); });
    return found;
}

std::optional<Vec2> ParsePoint(const std::string& target) {
    const std::vector<std::string> parts = Split(target, ',');
    // Without a comma, front and back are the same part, so "7" parses twice. The size check below
    // is what turns it down, as it does "1,2,3".
    const std::optional<float> x = ParseFloat(parts.front()), y = ParseFloat(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

// A name with blanks has to be quoted in a script, so a quoted target that no text matches is tried as a name.
Aim AimAt(const std::string& target) {
    // Positions are read straight from the transforms, so layouts that are due have to be settled
    // first, or the aim would be at old places.
    ui::RebuildDueLayouts();
    if (const std::optional<Vec2> point = ParsePoint(target)) return {point, {}};
    const std::string bare = Replace(target, "\"", "");
    // Texts are searched only for a quoted target, and they go before names. Without quotes, Start
    // finds objects of that name but no text that reads so.
    std::vector<Ref<Object>> matches = bare != target ? ObjectsReading(bare) : std::vector<Ref<Object>>{};
    // Inactive objects are included for the sake of the message: they cannot be touched, but the
    // failure then says that the object is inactive and not that there is none.
    for (const Ref<Object>& named : FindObjects(bare, Inactive::Include)) matches.push_back(named);

    std::vector<std::string> problems;
    for (const Ref<Object>& match : matches) {
        const Aim aim = AimAtObject(*match);
        if (aim.point) return aim;
        problems.push_back(match->Path() + " " + aim.problem);
    }
    return {{}, matches.empty() ? "there is no such text or object" : Join(problems, "; ")};
}

Finger PutDown(Vec2 point) {
    // Takes the lowest id that no held finger uses: with 0 and 2 held it is 1. The finger is not
    // entered in heldFingers here, so the caller must lift or record it before the next one goes
    // down.
    Finger finger{0, point};
    while (std::ranges::any_of(heldFingers, [&](const auto& held) { return held.second.id == finger.id; })) ++finger.id;
    Input::FeedTouchDown(finger.id, point);
    RunFrames();
    return finger;
}

Finger PutDownOn(const std::string& target) {
    Aim aim;
    // Aims afresh until the target can be touched or the time is up. The lambda leaves its last
    // result in aim, so the failure tells what stood in the way at the end.
    if (!RunUntil([&] { return (aim = AimAt(target)).point.has_value(); }, SettlingSeconds)) {
        throw CommandFailure(fmt::format("cannot touch {}: {}", target, aim.problem));
    }
    return PutDown(*aim.point);
}

void Slide(Finger& finger, Vec2 by) {
    const Vec2 start = finger.position;
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Reckoned from the start and not step by step, so no rounding adds up and frame 12 of 12
        // lands on start + by. A drag of 120 pixels moves 10 a frame. The new position stays in
        // the finger, so a held one goes on from there at the next drag.
        finger.position = start + by * (static_cast<float>(frame) / DragFrames);
        Input::FeedTouchMove(finger.id, finger.position);
        RunFrames();
    }
}

// The second frame lets what the lift has started show.
void Lift(const Finger& finger) {
    Input::FeedTouchUp(finger.id);
    RunFrames(2);
}

Vec2 RandomPoint() {
    return Scale(Screen::Size(), {Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)});
}

// Mostly a control, since blind taps would seldom get past the first screen.
Vec2 RandomTarget() {
    constexpr float ControlShare = 0.8f;
    std::vector<Vec2> points;
    for (const Ref<ui::Control>& control : Visible<ui::Control>()) {
        if (const Aim aim = AimAtObject(control->object()); aim.point && control->interactable)
            points.push_back(*aim.point);
    }
    if (points.empty() || Random::Range(0.0f, 1.0f) > ControlShare) return RandomPoint();
    return points[Random::Range(0, static_cast<int>(points.size()))];
}

void PressRandomKey() {
    // An integer range leaves out its upper bound, as the index in RandomTarget also needs, so the
    // + 1 is what lets Key::Control be drawn.
    const auto key = static_cast<Key>(Random::Range(0, static_cast<int>(Key::Control) + 1));
    Input::FeedKey(key, true);
    RunFrames(Random::Range(1, DragFrames));
    Input::FeedKey(key, false);
}

Rect BoxOf(const std::array<Vec3, 4>& corners) {
    Rect box{corners[0].XY(), corners[0].XY()};
    for (const Vec3& corner : corners) {
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
    }
    return box;
}

Rect Clip(const Rect& box, const Rect& by) {
    const Vec2 min{std::max(box.min.x, by.min.x), std::max(box.min.y, by.min.y)};
    // Boxes that do not meet give one of no size, never a negative one: clipping x 0 to 10 by 20
    // to 30 gives a min of 20 and a max of max(20, min(10, 30)) = 20.
    return {min, {std::max(min.x, std::min(box.max.x, by.max.x)), std::max(min.y, std::min(box.max.y, by.max.y))}};
}

// The part of it that its masks let show.
Rect ShownBox(const ui::RectTransform& rect) {
    Rect box = BoxOf(rect.WorldCorners());
    for (const Ref<ui::Mask>& mask : rect.GetAllInParents<ui::Mask>()) {
        if (mask->IsEnabled()) box = Clip(box, BoxOf(mask->rect().WorldCorners()));
    }
    return box;
}

// A pixel's rounding is no fault.
bool Inside(const Rect& box, const Rect& area) {
    constexpr float Slack = 1.0f;
    return box.min.x >= area.min.x - Slack && box.min.y >= area.min.y - Slack && box.max.x <= area.max.x + Slack &&
           box.max.y <= area.max.y + Slack;
}

bool Overlapping(const Rect& a, const Rect& b) {
    // Neighbours that share a strip of a pixel or less do not overlap, and neither does a box of
    // no size, such as the InkBox of a text without glyphs.
    constexpr float Slack = 1.0f;
    const Rect both = Clip(a, b);
    return both.Width() > Slack && both.Height() > Slack;
}

// About where its letters are, which may be far less than its rectangle.
Rect InkBox(const ui::Text& text) {
    // Estimates for any glyph, as shares of the font size. At size 40 a glyph reaches 8 below its
    // pen, 28.8 above it and 22 to its right.
    constexpr float Descent = 0.2f, CapHeight = 0.72f, Advance = 0.55f;  // em
    const ui::PlacedText& placed = text.Placed();
    if (placed.glyphs.empty()) return {};
    const float em = placed.fontSize;
    Rect local{{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (const ui::PlacedGlyph& glyph : placed.glyphs) {
        local.min = {std::min(local.min.x, glyph.pen.x), std::min(local.min.y, glyph.pen.y - Descent * em)};
        local.max = {std::max(local.max.x, glyph.pen.x + Advance * em),
                     std::max(local.max.y, glyph.pen.y + CapHeight * em)};
    }
    const Vec2 corner = text.rect().LocalRect().min;
    const Transform& transform = text.transform();
    const auto world = [&](float x, float y) { return transform.ToWorldPoint({corner.x + x, corner.y + y, 0}); };
    // ShownBox starts from the text's own rectangle, so letters that run out of it are cut off
    // here; MeasureFit learns of those from Placed().fits.
    return Clip(BoxOf({world(local.min.x, local.min.y), world(local.min.x, local.max.y),
                       world(local.max.x, local.max.y), world(local.max.x, local.min.y)}),
                ShownBox(text.rect()));
}

float PixelsPerUnit(const ui::RectTransform& rect) {
    const float height = rect.LocalRect().Height();
    // A rectangle without height gives 0, which MeasureFit then skips, and not a division by zero.
    // One 50 units high that covers 100 pixels gives 2.
    return height > 0.0f ? BoxOf(rect.WorldCorners()).Height() / height : 0.0f;
}

// Behind a dialog's scrim: whatever takes the touches all over it, when some of that is no control.
bool BehindAnOverlay(const ui::Text& text) {
    bool overlaid = false;
    for (const Vec2 point : ExposedPoints(text.rect())) {
        const Object* hit = ui::Raycast(point);
        // A single point that reaches the text, its button or nothing at all is enough to say that
        // it is not behind an overlay.
        if (!hit || text.object().IsWithin(*hit) || hit->IsWithin(text.object())) return false;
        // Controls alone do not make an overlay: a text wholly under a button stays in the
        // measurement, so that it can be reported.
        overlaid |= !hit->Get<ui::Control>();
    }
    return overlaid;
}

// A marker on a map stands where its place is in the world, not where a layout puts it.
bool IsLaidOut(const ui::Control& control) {
    return !control.object().Get<MiniMapUIObj>();
}

void PrintFit(const Arguments&) {
    const ScreenFit fit = MeasureFit();
    fmt::print("smallest target {:.1f} % {}\nsmallest text {:.1f} % {}\n", fit.smallestTarget * 100,
               fit.smallestTargetPath, fit.smallestText * 100, fit.smallestTextPath);
    for (const std::string& fault : fit.faults) fmt::print("fault {}\n", fault);
}

void PrintInterface(const Arguments&) {
    for (const Ref<ui::Text>& text : ReadableTexts()) {
        fmt::print("text \"{}\" {}{}\n", Replace(Reading(*text), "\n", "\\n"), text->object().Path(),
                   text->Placed().fits ? "" : " (overflows)");
    }
    for (const Ref<ui::Control>& control : Visible<ui::Control>()) {
        const Aim aim = AimAtObject(control->object());
        // Through a reference typeid gives the dynamic type, so the line names the control's real
        // class and not the base.
        const ui::Control& kind = *control;
        const std::string place = aim.point ? fmt::format("at {:.0f},{:.0f}", aim.point->x, aim.point->y) : aim.problem;
        fmt::print("{} {} {}{}\n", ToLower(ShortTypeName(typeid(kind))), control->object().Path(), place,
                   control->interactable ? "" : " (disabled)");
    }
}

}  // namespace

void Tap(const std::string& target) {
    Lift(PutDownOn(target));
}

void Hold(const std::string& target) {
    // Refused before any touch is fed, and the entry is made only after PutDownOn succeeds, so a
    // failed Hold records no finger.
    if (heldFingers.contains(target)) throw CommandFailure(target + " is held already");
    const Finger finger = PutDownOn(target);
    heldFingers[target] = finger;
}

void Release(const std::string& target) {
    const auto held = heldFingers.extract(target);
    if (!held) throw CommandFailure(target + " is not held");
    Lift(held.mapped());
}

void Drag(const std::string& target, Vec2 by) {
    if (const auto held = heldFingers.find(target); held != heldFingers.end()) {
        Slide(held->second, by);
        return;
    }
    Finger finger = PutDownOn(target);
    Slide(finger, by);
    Lift(finger);
}

bool CanReach(const std::string& target) {
    return AimAt(target).point.has_value();
}

void Monkey(int count) {
    // Of ten equally likely kinds, 0 presses a key, 1 and 2 drag, and 3 to 9 tap.
    constexpr int Kinds = 10, Keys = 1, Drags = 2;
    constexpr int LongestPause = 20;  // frames
    for (int i = 0; i < count && !App::IsQuitRequested(); ++i) {
        const int kind = Random::Range(0, Kinds);
        if (kind < Keys) {
            PressRandomKey();
        } else {
            Finger finger = PutDown(RandomTarget());
            if (kind < Keys + Drags) Slide(finger, RandomPoint() - finger.position);
            Lift(finger);
        }
        RunFrames(Random::Range(1, LongestPause));
    }
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> readings;
    for (const Ref<ui::Text>& text : ReadableTexts()) readings.push_back(Reading(*text));
    return readings;
}

bool SeesText(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& reading) { return Contains(reading, text); });
}

void WaitForText(std::string_view text) {
    if (RunUntil([&] { return SeesText(text); })) return;
    throw CommandFailure(fmt::format("\"{}\" never showed; the screen reads: {}", text, Join(VisibleTexts(), " | ")));
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> paths;
    for (const Ref<ui::Text>& text : ReadableTexts()) {
        if (!text->Placed().fits) paths.push_back(text->object().Path());
    }
    return paths;
}

ScreenFit MeasureFit() {
    ui::RebuildDueLayouts();
    ScreenFit fit;
    const float screenHeight = std::max(Screen::Size().y, 1.0f);
    const Rect safe = Screen::SafeArea();
    std::vector<std::pair<Ref<ui::Control>, Rect>> targets;
    for (const Ref<ui::Control>& control : Visible<ui::Control>()) {
        // A slider that cannot be moved counts as a gauge and not as a target.
        const bool bar = !control->interactable && control->object().Get<ui::Slider>();
        if (bar || !IsLaidOut(*control) || !AimAtObject(control->object()).point) continue;
        // Size is judged by the whole box and position by the shown one, so a control half
        // scrolled out of a list is not taken for a small target, and its hidden part overlaps
        // nothing.
        const Rect shown = ShownBox(control->rect());
        const Rect whole = BoxOf(control->rect().WorldCorners());
        // The shorter side counts: a button of 200 by 54 pixels on a screen 1080 high has a share
        // of 0.05.
        if (const float share = std::min(whole.Width(), whole.Height()) / screenHeight; share < fit.smallestTarget) {
            fit.smallestTarget = share;
            fit.smallestTargetPath = control->object().Path();
        }
        if (!Inside(shown, safe)) fit.faults.push_back(control->object().Path() + " reaches outside the safe area");
        // Looks only at earlier targets, so each pair is met once. Nested objects are let off, as
        // a child normally lies on its parent.
        for (const auto& [other, box] : targets) {
            const Object &a = control->object(), &b = other->object();
            if (!a.IsWithin(b) && !b.IsWithin(a) && Overlapping(shown, box))
                fit.faults.push_back(a.Path() + " overlaps " + b.Path());
        }
        targets.emplace_back(control, shown);
    }
    std::vector<std::pair<Ref<ui::Text>, Rect>> inked;
    for (const Ref<ui::Text>& text : ReadableTexts()) {
        if (BehindAnOverlay(*text)) continue;
        const Rect ink = InkBox(*text);
        for (const auto& [other, box] : inked) {
            const Object &a = text->object(), &b = other->object();
            if (!a.IsWithin(b) && !b.IsWithin(a) && Overlapping(ink, box))
                fit.faults.push_back(a.Path() + " runs into " + b.Path());
        }
        inked.emplace_back(text, ink);
        const float share = text->Placed().fontSize * PixelsPerUnit(text->rect()) / screenHeight;
        if (share > 0.0f && share < fit.smallestText) {
            fit.smallestText = share;
            fit.smallestTextPath = text->object().Path();
        }
        if (!text->Placed().fits) fit.faults.push_back(text->object().Path() + " overflows");
        const Rect shown = ShownBox(text->rect());
        if (!Inside(shown, safe)) fit.faults.push_back(text->object().Path() + " reaches outside the safe area");
        // Needs the full list of targets, which is why the texts come after all the controls.
        for (const auto& [control, box] : targets) {
            const Object &a = text->object(), &b = control->object();
            if (!a.IsWithin(b) && !b.IsWithin(a) && Overlapping(InkBox(*text), box))
                fit.faults.push_back(a.Path() + " lies under " + b.Path());
        }
    }
    return fit;
}

void AddTouchCommands(Commands& commands) {
    commands["tap"] = [](const Arguments& words) { Tap(words.Word(0)); };
    commands["hold"] = [](const Arguments& words) { Hold(words.Word(0)); };
    commands["release"] = [](const Arguments& words) { Release(words.Word(0)); };
    commands["drag"] = [](const Arguments& words) { Drag(words.Word(0), {words.Number(1), words.Number(2)}); };
    commands["until text"] = [](const Arguments& words) { WaitForText(words.Text(0)); };
    commands["monkey"] = [](const Arguments& words) { Monkey(RoundToInt(words.Number(0))); };
    commands["ui"] = PrintInterface;
    commands["fit"] = PrintFit;
}

}  // namespace test
