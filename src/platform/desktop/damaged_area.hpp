#pragma once

// The part of the window a new frame changes: the union of where each changed command drew last
// time and where it draws now. Drawing only there, over the kept picture, gives the same pixels
// as drawing everything, for a fraction of the cost without a GPU.

#include "view/draw_list.hpp"

#include <SDL.h>
#include <optional>

namespace ww::desktop {

// Window pixels (origin top-left) to draw anew; an empty rectangle when nothing changed.
// std::nullopt when the lists are not the same sequence of kinds of command (something appeared
// or went): the whole window is drawn anew. `height` is the screen's, for flipping y.
std::optional<SDL_Rect> DamagedArea(const view::DrawList& now, const view::DrawList& last, int height);

} // namespace ww::desktop
