#include "platform/desktop/damaged_area.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

constexpr int kHeight = 400;

// A shadowed panel, a clip with a text and a picture in it.
view::DrawList Sample() {
    view::DrawList list;
    list.commands.push_back(view::FillRect{{20, 300, 100, 50}, {1, 1, 1, 1}, 8, true, false});
    list.commands.push_back(view::PushClip{{0, 0, 200, 200}});
    view::DrawText text;
    text.rect = {10, 10, 80, 20};
    text.runs = {{"500", true, std::nullopt}};
    list.commands.push_back(text);
    list.commands.push_back(view::DrawImage{{150, 150, 30, 30}, "emoji:🦌", {1, 1, 1, 1}, false});
    list.commands.push_back(view::PopClip{});
    return list;
}

bool Covers(const SDL_Rect& area, const SDL_Rect& r) {
    return area.x <= r.x && area.y <= r.y && area.x + area.w >= r.x + r.w && area.y + area.h >= r.y + r.h;
}

TEST(DamagedArea, NothingChangedIsEmpty) {
    const auto area = DamagedArea(Sample(), Sample(), kHeight);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->w * area->h, 0);
}

// What a change must cover, in window pixels (y flipped), and what it must leave alone: a missed
// pixel leaves the old picture there; the whole window for a small change is the slowness again.
TEST(DamagedArea, CoversOldAndNewPlaceOfTheChangedCommandOnly) {
    struct Case {
        const char* what;
        std::function<void(view::DrawList&)> change;
        SDL_Rect covered; // window pixels
    };
    const std::vector<Case> cases = {
        // The text at y 10..30 from the bottom: window rows 370..390.
        {"text",
         [](auto& l) { std::get<view::DrawText>(l.commands[2]).runs[0].text = "501"; },
         {10, 370, 80, 20}},
        // Its shadow reaches past the panel on every side and further down.
        {"panel colour",
         [](auto& l) { std::get<view::FillRect>(l.commands[0]).color.g = 0.5f; },
         {20 - 3, 50 - 3, 100 + 6, 50 + 6 + 1}},
        {"panel moved",
         [](auto& l) { std::get<view::FillRect>(l.commands[0]).rect.x = 60; },
         {20 - 3, 50 - 3, 140 + 6, 56}},
        {"pressed picture drops",
         [](auto& l) { std::get<view::DrawImage>(l.commands[3]).pressed = true; },
         {150, 220, 30, 32}},
        {"clip narrowed",
         [](auto& l) { std::get<view::PushClip>(l.commands[1]).rect.width = 100; },
         {0, 200, 200, 200}},
    };
    for (const Case& c : cases) {
        view::DrawList changed = Sample();
        c.change(changed);
        const auto area = DamagedArea(changed, Sample(), kHeight);
        ASSERT_TRUE(area) << c.what;
        EXPECT_TRUE(Covers(*area, c.covered))
            << c.what << ": " << area->x << "," << area->y << " " << area->w << "x" << area->h;
        EXPECT_LT(area->w * area->h, 2 * (c.covered.w + 10) * (c.covered.h + 10)) << c.what;
    }
}

TEST(DamagedArea, SomethingAppearingOrGoingRedrawsTheWholeWindow) {
    view::DrawList more = Sample();
    more.commands.push_back(view::PopClip{});
    EXPECT_FALSE(DamagedArea(more, Sample(), kHeight));
    EXPECT_FALSE(DamagedArea(Sample(), more, kHeight));
    view::DrawList kind = Sample();
    kind.commands[3] = view::FillRect{{150, 150, 30, 30}, {1, 1, 1, 1}, 0, false, false};
    EXPECT_FALSE(DamagedArea(kind, Sample(), kHeight));
}

// Two changes far apart are drawn anew as two small areas, not the window between them.
TEST(DamagedAreas, ChangesFarApartStayApartAndOverlappingOnesMerge) {
    view::DrawList now = Sample(), last = Sample();
    std::get<view::FillRect>(now.commands[0]).rect.x += 4;  // top left
    std::get<view::DrawImage>(now.commands[3]).rect.y -= 3; // lower right
    const auto areas = DamagedAreas(now, last, kHeight, 6);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 2u);
    long total = 0;
    for (const SDL_Rect& r : *areas)
        total += long(r.w) * r.h;
    const SDL_Rect one = *DamagedArea(now, last, kHeight);
    EXPECT_LT(total * 4, long(one.w) * one.h) << "far less than the one area around both";
}

TEST(DamagedAreas, MergingKeepsNoOverlapAndAtMostTheLimit) {
    struct Case {
        std::vector<SDL_Rect> areas;
        size_t most;
        size_t want;
    };
    const Case cases[] = {
        {{{0, 0, 10, 10}, {5, 5, 10, 10}}, 6, 1},                    // overlapping: one
        {{{0, 0, 10, 10}, {100, 100, 10, 10}}, 6, 2},                // apart: both
        {{{0, 0, 10, 10}, {20, 0, 10, 10}, {200, 200, 5, 5}}, 2, 2}, // over the limit: the nearest two
        {{{0, 0, 0, 10}, {3, 3, 4, 4}}, 6, 1},                       // an empty one is dropped
        {{{0, 0, 10, 10}, {9, 0, 10, 10}, {18, 0, 10, 10}}, 6, 1},   // a chain merges whole
    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> areas = c.areas;
        MergeAreas(areas, c.most);
        EXPECT_EQ(areas.size(), c.want);
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j]));
        for (const SDL_Rect& before : c.areas) {
            if (before.w <= 0 || before.h <= 0) continue;
            EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                    [&](const SDL_Rect& a) { return Covers(a, before); }));
        }
    }
}

} // namespace
} // namespace ww::desktop
