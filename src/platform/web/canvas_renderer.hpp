#pragma once

// Executes the engine's draw lists on the page's canvas 2D context: rounded panels with soft
// shadows and a pressed look, the content's pictures and shapes, text laid out with the canvas's own
// metrics, and clip rectangles, in list order. The engine's y axis grows upwards from the
// lower-left corner; the canvas's grows downwards from the top.

#include "platform/web/redraw_area.hpp"
#include "view/draw_list.hpp"
#include "view/text_layout.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

namespace ww::web {

class CanvasRenderer : public view::FontMetrics {
public:
    // The content folder (in the module's file system) holds the pictures.
    explicit CanvasRenderer(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    // The game's list, then the back end's own (stand-ins, the paused veil) over it, on a canvas of
    // the screen's size. Nothing is drawn when the picture is the one on the canvas already.
    void Draw(const view::DrawList& game, const view::DrawList& overlay, int width, int height);
    // The canvas was resized or cleared: the next frame is drawn whole.
    void Forget() { havePicture_ = false; }

    float Width(std::string_view text, bool bold, int size) override;
    float LineHeight(int size) override;

    long framesWhole() const { return whole_; }
    long framesPartly() const { return partly_; }

private:
    // Only the commands that can draw inside `within` (all when none): the others would be
    // clipped away whole, and each costs the page a call.
    void Execute(const view::DrawList& list, const PixelRect* within);
    void Fill(const view::FillRect& fill);
    void Picture(const view::DrawImage& image);
    void Text(const view::DrawText& text, const PixelRect* within);
    // Where the page's copies of a text's words land: a text that does not fit reaches past its
    // rectangle.
    PixelRect WordsReach(const view::DrawText& text, const view::TextBlock& block);
    float Top(const view::Rect& r) const { return float(height_) - (r.y + r.height); }

    std::filesystem::path contentDir_;
    int width_ = 0, height_ = 0;
    static constexpr size_t kMostAreas = 6; // drawn again apart in one frame
    int picturesLoaded_ = 0;                // as the page last counted them
    bool havePicture_ = false;
    view::DrawList lastGame_, lastOverlay_;
    std::unordered_map<std::string, float> widths_;
    std::map<int, float> lineHeights_;
    std::string key_;
    long whole_ = 0, partly_ = 0;
};

} // namespace ww::web
