#pragma once

// The fonts the window draws text with, opened without a window, for measuring text as it will
// be drawn: the layout check uses them.

#include "platform/desktop/sdl_handles.hpp"
#include "platform/desktop/text_painter.hpp"

#include <memory>

namespace ww::desktop {

class MeasuringFonts {
public:
    // Throws std::runtime_error naming a font that cannot be opened.
    MeasuringFonts();
    ~MeasuringFonts();
    MeasuringFonts(const MeasuringFonts&) = delete;
    MeasuringFonts& operator=(const MeasuringFonts&) = delete;

    view::FontMetrics& metrics() { return *painter_; }

private:
    FontPtr emoji_;
    std::unique_ptr<TextPainter> painter_; // measures only: it has no renderer to draw with
};

} // namespace ww::desktop
