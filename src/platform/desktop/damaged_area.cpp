/*
 * Compares two draw lists position by position and collects the window area touched by commands
 * that differ. Each difference counts both where the command reaches now and where it reached
 * before, so the old picture is cleared as well. One function keeps a rectangle per changed
 * command and merges them down to a limit; the other grows a single rectangle.
 */
#include "platform/desktop/damaged_area.hpp"

#include "platform/desktop/frame_renderer.hpp"
#include "platform/desktop/merge_rects.hpp"
#include "platform/desktop/same_picture.hpp"

namespace ww::desktop {

namespace {

// An empty rectangle adds nothing, and an empty area is replaced rather than joined, so the
// starting {0, 0, 0, 0} does not pull the result to the corner. Adding {10, 10, 5, 5} and then
// {20, 10, 5, 5} gives {10, 10, 15, 5}.
void Add(SDL_Rect& area, const SDL_Rect& more) {
    if (more.w <= 0 || more.h <= 0) return;
    if (area.w <= 0 || area.h <= 0) {
        area = more;
        return;
    }
    SDL_Rect both{};
    SDL_UnionRect(&area, &more, &both);
    area = both;
}

} // namespace

void MergeAreas(std::vector<SDL_Rect>& areas, size_t most) {
    MergeRects(areas, most);
}

std::optional<std::vector<SDL_Rect>> DamagedAreas(const view::DrawList& now, const view::DrawList& last,
                                                  int height, size_t most) {
    if (now.commands.size() != last.commands.size()) return std::nullopt;
    std::vector<SDL_Rect> areas;
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const view::DrawCommand& a = now.commands[i];
        const view::DrawCommand& b = last.commands[i];
        // Commands are paired by position, so a different kind at the same index means the lists
        // no longer line up.
        if (a.index() != b.index()) return std::nullopt;
        if (SameCommand(a, b)) continue;
        SDL_Rect both{0, 0, 0, 0};
        Add(both, FrameRenderer::Reach(a, height));
        Add(both, FrameRenderer::Reach(b, height));
        areas.push_back(both);
    }
    MergeAreas(areas, most);
    return areas;
}

std::optional<SDL_Rect> DamagedArea(const view::DrawList& now, const view::DrawList& last, int height) {
    if (now.commands.size() != last.commands.size()) return std::nullopt;
    SDL_Rect area{0, 0, 0, 0};
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const view::DrawCommand& a = now.commands[i];
        const view::DrawCommand& b = last.commands[i];
        if (a.index() != b.index()) return std::nullopt;
        if (SameCommand(a, b)) continue;
        Add(area, FrameRenderer::Reach(a, height));
        Add(area, FrameRenderer::Reach(b, height));
    }
    return area;
}

} // namespace ww::desktop
