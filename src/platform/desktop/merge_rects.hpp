#pragma once

// Merging the parts of a picture to draw anew into a few rectangles, for any rectangle of int
// x, y, w, h (SDL's on the desktop, the canvas's in the browser): changes far apart stay apart,
// overlapping ones become one, and beyond `most` the two whose union grows the least are joined.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ww::desktop {

template <class R> bool RectsOverlap(const R& a, const R& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

template <class R> R RectUnion(const R& a, const R& b) {
    R both = a;
    both.x = std::min(a.x, b.x);
    both.y = std::min(a.y, b.y);
    both.w = std::max(a.x + a.w, b.x + b.w) - both.x;
    both.h = std::max(a.y + a.h, b.y + b.h) - both.y;
    return both;
}

// No two of `areas` overlap afterwards, there are at most `most` (at least one), none is empty,
// and together they cover what they covered.
template <class R> void MergeRects(std::vector<R>& areas, size_t most) {
    const auto size = [](const R& r) { return long(r.w) * long(r.h); };
    std::erase_if(areas, [](const R& r) { return r.w <= 0 || r.h <= 0; });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (RectsOverlap(areas[i], areas[j])) {
                    areas[i] = RectUnion(areas[i], areas[j]);
                    areas.erase(areas.begin() + long(j));
                    merged = true;
                }
        if (!merged && areas.size() > std::max<size_t>(most, 1)) {
            size_t bi = 0, bj = 1;
            long best = -1;
            for (size_t i = 0; i < areas.size(); ++i)
                for (size_t j = i + 1; j < areas.size(); ++j) {
                    const long growth = size(RectUnion(areas[i], areas[j])) - size(areas[i]) - size(areas[j]);
                    if (best < 0 || growth < best) best = growth, bi = i, bj = j;
                }
            areas[bi] = RectUnion(areas[bi], areas[bj]);
            areas.erase(areas.begin() + long(bj));
            merged = true;
        }
    }
}

} // namespace ww::desktop
