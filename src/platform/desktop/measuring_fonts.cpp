/*
 * Opens the text, bold and emoji fonts for a TextPainter that has no renderer, so text can be
 * measured without a window.
 */
#include "platform/desktop/measuring_fonts.hpp"

#include "platform/desktop/text_painter.hpp"

#include <stdexcept>
#include <string>

namespace ww::desktop {

MeasuringFonts::MeasuringFonts() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    emoji_.reset(TTF_OpenFont(WW_EMOJI_FONT, kEmojiBitmapSize));
    if (!emoji_)
        throw std::runtime_error(std::string("cannot open the emoji font " WW_EMOJI_FONT ": ") +
                                 TTF_GetError());
    painter_ = std::make_unique<TextPainter>(nullptr, WW_TEXT_FONT, WW_BOLD_FONT, emoji_.get());
}

// The painter goes first because it was given a plain pointer to the emoji font, which emoji_
// owns.
MeasuringFonts::~MeasuringFonts() {
    painter_.reset();
    emoji_.reset();
    if (TTF_WasInit()) TTF_Quit();
}

} // namespace ww::desktop
