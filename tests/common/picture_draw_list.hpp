#pragma once

// What the engine asks a back end to draw for one picture sprite filling a square screen of
// `size` pixels: its layers, boxed, tinted and mirrored as in the game.

#include "view/draw_list.hpp"
#include "view/engine.hpp"
#include "view/image.hpp"
#include "view/object.hpp"
#include "view/scene.hpp"

#include <memory>
#include <string>

namespace ww::testing {

inline view::DrawList PictureDrawList(const std::string& sprite, int size) {
    view::Engine engine;
    view::SetCurrent(&engine);
    engine.screen().width = float(size);
    engine.screen().height = float(size);
    auto scene = std::make_unique<view::Scene>("Main");
    view::Object& root = scene->AddRoot("Picture");
    root.SetAnchorMin({0, 0});
    root.SetAnchorMax({1, 1});
    root.SetOffsetMin({0, 0});
    root.SetOffsetMax({0, 0});
    root.Add<view::Image>().sprite = sprite;
    engine.AddScene(std::move(scene));
    view::DrawList list = engine.BuildDrawList();
    view::SetCurrent(nullptr);
    return list;
}

} // namespace ww::testing
