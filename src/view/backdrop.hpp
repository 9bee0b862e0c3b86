#pragma once

// The window around the game's portrait screen: a quiet backdrop of the destination (its plain
// colour bands stretched over the whole window, under a soft veil), and the game's own drawing
// moved into its place in the window.

#include "view/draw_list.hpp"
#include "view/screen_placement.hpp"

namespace ww::view {

class Engine;

// Appends the backdrop for a window of `windowWidth` x `windowHeight` pixels: the plain-colour
// pictures under every shown root named "Background" of the scenes after the main one, laid out
// against the whole window, then the veil. Appends nothing when the screen fills the window.
void AppendBackdrop(const Engine& engine, const ScreenPlacement& placement, int windowWidth, int windowHeight,
                    DrawList& out);

// Appends `from`, moved by `by` (window pixels).
void AppendMoved(const DrawList& from, Vector2 by, DrawList& out);

// What the window shows of `screenList` (drawn in the game screen's pixels): the list itself when
// the screen fills the window, else `scratch` filled with the backdrop (when `backdrop`) and the
// list moved into place.
const DrawList& InWindow(const Engine& engine, const ScreenPlacement& placement, int windowWidth,
                         int windowHeight, const DrawList& screenList, bool backdrop, DrawList& scratch);

} // namespace ww::view
