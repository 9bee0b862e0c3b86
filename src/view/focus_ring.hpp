#pragma once

// The focus ring's reading order and its drawing, shared by the game's objects and the buttons a
// back end draws over the game itself (its advert and purchase stand-ins).

#include "view/draw_list.hpp"
#include "view/geometry.hpp"
#include "view/screen.hpp"

#include <algorithm>
#include <vector>

namespace ww::view {

// The ring around something drawn at `rect`: dark outside a bright band, clear of its edge.
void DrawFocusRing(DrawList& list, const Rect& rect, const Screen& screen);

// Sorts `list` (of things with a `rect`) into reading order: rows from the top (y grows upwards),
// each from the left. Two share a row when each one's centre lies within the other's height, so
// that a tall one stands in a row of its own.
template <typename T> void SortInReadingOrder(std::vector<T>& list) {
    const auto centre = [](const Rect& r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; };
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return centre(a.rect).y > centre(b.rect).y; });
    const auto within = [](const Rect& r, float y) { return y >= r.y && y <= r.y + r.height; };
    const auto sameRow = [&](const Rect& a, const Rect& b) {
        return within(a, centre(b).y) && within(b, centre(a).y);
    };
    for (size_t start = 0; start < list.size();) {
        size_t end = start + 1;
        while (end < list.size() && sameRow(list[start].rect, list[end].rect))
            ++end;
        std::stable_sort(list.begin() + long(start), list.begin() + long(end),
                         [&](const T& a, const T& b) { return centre(a.rect).x < centre(b.rect).x; });
        start = end;
    }
}

} // namespace ww::view
