#pragma once

// The part of the window a new frame changes: the union of where each changed command drew last
// time and where it draws now. Drawing only there, over the kept picture, gives the same pixels
// as drawing everything, for a fraction of the cost without a GPU.

#include "view/draw_list.hpp"

#include <SDL.h>
#include <optional>
#include <vector>

namespace ww::desktop {

// Window pixels (origin top-left) to draw anew; an empty rectangle when nothing changed.
// std::nullopt when the lists are not the same sequence of kinds of command (something appeared
// or went): the whole window is drawn anew. `height` is the screen's, for flipping y.
std::optional<SDL_Rect> DamagedArea(const view::DrawList& now, const view::DrawList& last, int height);

// The same parts as at most `most` rectangles, so that a few small changes far apart (falling
// petals, a drifting cloud) are drawn anew where they are rather than over the whole window
// between them. Rectangles that overlap are merged; beyond `most`, the two whose union grows the
// least. Empty when nothing changed; std::nullopt as above.
std::optional<std::vector<SDL_Rect>> DamagedAreas(const view::DrawList& now, const view::DrawList& last,
                                                  int height, size_t most);

// Merges rectangles as DamagedAreas does: no two overlap, and there are at most `most`.
void MergeAreas(std::vector<SDL_Rect>& areas, size_t most);

} // namespace ww::desktop
