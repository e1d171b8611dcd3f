// What the screen kit's builders return: a widget, with chainable calls that place and adjust it.
#pragma once

#include <type_traits>

#include "content/kit/screen/Theme.h"
#include "engine/ui/Layout.h"

namespace kit {

using engine::ui::Align;
using engine::ui::Axis;
using engine::ui::Padding;

namespace placement {
void At(engine::ui::RectTransform& rect, Align point, engine::Vec2 inwards);
void Length(engine::ui::RectTransform& rect, Axis axis, float length);
void Region(engine::ui::RectTransform& rect, engine::Vec2 min, engine::Vec2 max, Padding margin);
void Dock(engine::ui::RectTransform& rect, Align edge, float thickness, Padding margin);
void CenterPivot(engine::ui::RectTransform& rect);
void Grow(engine::ui::RectTransform& rect, float share);
void Least(engine::ui::RectTransform& rect, float length);
void Fit(engine::ui::RectTransform& rect, Axis axis);
void Line(engine::ui::RectTransform& rect, Axis axis, float spacing, Padding padding, Align align);
void Grid(engine::ui::RectTransform& rect, engine::Vec2 cell, int columns, float spacing, Padding padding);
}  // namespace placement

// Only for use while building. It converts to its Object (to be a parent), and to a Ref of the object,
// its transform or any component on it.
template <class T>
class Node {
public:
    Node(T& widget) : widget(&widget) {}

    T* operator->() const { return widget; }
    T& operator*() const { return *widget; }
    engine::Object& object() const { return widget->object(); }
    engine::ui::RectTransform& rect() const { return engine::ui::RectTransform::Of(object()); }

    operator engine::Object&() const { return object(); }
    template <class U>
    operator engine::Ref<U>() const {
        if constexpr (std::is_same_v<U, engine::Object>) {
            return object();
        } else if constexpr (std::is_same_v<U, engine::Transform>) {
            return object().transform();
        } else {
            return *object().template Get<U>();
        }
    }

    template <class C>
    C& Add() const {
        return object().template Add<C>();
    }

    // Placing by hand. At pins the same point of the widget and of its parent together, then moves the widget
    // inwards from the edges there; along a centred axis x is rightwards and y upwards.
    Node At(Align point, float x = 0, float y = 0) const {
        placement::At(rect(), point, {x, y});
        return *this;
    }
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const {
        placement::Length(rect(), Axis::X, width);
        return *this;
    }
    Node Height(float height) const {
        placement::Length(rect(), Axis::Y, height);
        return *this;
    }
    // Padding is {all}, {sides, ends} or {left, top, right, bottom}.
    Node Fill(Padding margin = {}) const { return Region({0, 0}, {1, 1}, margin); }
    // Between two corners given as shares of the parent, (0, 0) being its lower left.
    Node Region(engine::Vec2 min, engine::Vec2 max, Padding margin = {}) const {
        placement::Region(rect(), min, max, margin);
        return *this;
    }
    // Along the whole of the parent's Top, Bottom, Left or Right edge.
    Node Dock(Align edge, float thickness, Padding margin = {}) const {
        placement::Dock(rect(), edge, thickness, margin);
        return *this;
    }
    // Stays where it is, but scales and turns about its middle. Call it after placing and sizing.
    Node CenterPivot() const {
        placement::CenterPivot(rect());
        return *this;
    }

    // Inside a row or a column, a child keeps its own size unless it grows into the room that is left over.
    Node Grow(float share = 1) const {
        placement::Grow(rect(), share);
        return *this;
    }
    // Takes the size of its own text, row, column or grid.
    Node FitWidth() const {
        placement::Fit(rect(), Axis::X);
        return *this;
    }
    Node FitHeight() const {
        placement::Fit(rect(), Axis::Y);
        return *this;
    }
    // Leaves it out of its parent's row, column or grid. Call it before placing.
    Node Floating() const {
        object().template GetOrAdd<engine::ui::LayoutElement>().ignoreLayout = true;
        return *this;
    }

    // Lays out its children. A column stretches them to its width unless `align` centres them.
    Node AsRow(float spacing = theme::Gap, Padding padding = {}, Align align = Align::Left) const {
        placement::Line(rect(), Axis::X, spacing, padding, align);
        return *this;
    }
    Node AsColumn(float spacing = theme::Gap, Padding padding = {}, Align align = Align::TopLeft) const {
        placement::Line(rect(), Axis::Y, spacing, padding, align);
        return *this;
    }
    // With 0 columns, as many as fit.
    Node AsGrid(engine::Vec2 cell, int columns = 0, float spacing = theme::Gap, Padding padding = {}) const {
        placement::Grid(rect(), cell, columns, spacing, padding);
        return *this;
    }
    // Makes the children of its row as high as the row.
    Node Stretched() const {
        object().template Get<engine::ui::LinearLayout>()->stretch = true;
        return *this;
    }
    // Lets the children of its row or column give up room, down to their least length, when they need more than
    // the screen has, as on a narrow one.
    Node Shrinking() const {
        object().template Get<engine::ui::LinearLayout>()->shrink = true;
        return *this;
    }
    // The length along its parent's row or column below which it does not shrink.
    Node Least(float length) const {
        placement::Least(rect(), length);
        return *this;
    }

    Node Named(std::string name) const {
        object().SetName(std::move(name));
        return *this;
    }
    Node Inactive() const {
        object().SetActive(false);
        return *this;
    }

    // For texts and images.
    Node Tint(engine::Color color) const {
        widget->color = color;
        return *this;
    }
    // For texts.
    Node FontSize(float size) const {
        widget->style.size = size;
        return *this;
    }
    Node Aligned(Align align) const {
        widget->style.align = align;
        return *this;
    }
    Node Centered() const { return Aligned(Align::Center); }
    Node Shadowed() const {
        widget->shadowColor = theme::Night.WithAlpha(0.6f);
        return *this;
    }
    // For images.
    Node Rounded(float radius) const {
        widget->cornerRadius = radius;
        return *this;
    }
    // For buttons: a scene-bound listener, as for UiEvent::Bind.
    template <class Owner, class Listener>
    Node OnClick(Owner owner, Listener listener) const {
        widget->onClick.Bind(owner, std::move(listener));
        return *this;
    }
    // For screens: faded out and letting touches through, but still active.
    Node Closed() const {
        widget->alpha = 0.0f;
        widget->interactable = widget->blocksRaycasts = false;
        return *this;
    }

private:
    T* widget;
};

}  // namespace kit
