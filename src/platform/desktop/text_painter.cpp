#include "platform/desktop/text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ww::desktop {

namespace {

constexpr long kKeepFrames = 120; // textures not drawn for two seconds go

Uint8 Byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

void Append(std::string& key, float v) {
    key += std::to_string(std::lround(v * 100));
    key += '|';
}

void Append(std::string& key, const view::Color& c) {
    Append(key, c.r), Append(key, c.g), Append(key, c.b), Append(key, c.a);
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const std::string& regularFont, const std::string& boldFont)
    : renderer_(renderer), paths_{regularFont, boldFont} {
    // Open both now so a missing font is an error at start, not a blank screen later.
    Font(false, 16);
    Font(true, 16);
}

TTF_Font* TextPainter::Font(bool bold, int size) {
    auto& fonts = fonts_[bold ? 1 : 0];
    auto found = fonts.find(size);
    if (found != fonts.end()) return found->second.get();
    FontPtr font(TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), size));
    if (!font)
        throw std::runtime_error("cannot open the font " + paths_[bold ? 1 : 0] + ": " + TTF_GetError());
    return fonts.emplace(size, std::move(font)).first->second.get();
}

float TextPainter::Width(std::string_view text, bool bold, int size) {
    std::string key = std::to_string(size) + (bold ? "b" : "r");
    key += text;
    if (auto found = widths_.find(key); found != widths_.end()) return found->second;
    if (widths_.size() > 20000) widths_.clear(); // texts that change every frame (countdowns)
    int w = 0, h = 0;
    TTF_SizeUTF8(Font(bold, size), std::string(text).c_str(), &w, &h);
    return widths_[key] = float(w);
}

float TextPainter::LineHeight(int size) {
    return float(TTF_FontLineSkip(Font(false, size)));
}

TexturePtr TextPainter::Render(const view::DrawText& text, int width, int height) {
    const TextBlock block = LayOutText(text, float(width), float(height), *this);
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas) return nullptr;
    // Transparent pixels of the text's own colour, so soft edges do not darken when scaled.
    SDL_FillRect(canvas.get(), nullptr,
                 SDL_MapRGBA(canvas->format, Byte(text.color.r), Byte(text.color.g), Byte(text.color.b), 0));
    for (const PlacedWord& word : block.words) {
        const SDL_Color color{Byte(word.color.r), Byte(word.color.g), Byte(word.color.b), 255};
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(Font(word.bold, block.size), word.text.c_str(), color));
        if (!glyphs) continue;
        SDL_SetSurfaceAlphaMod(glyphs.get(), Byte(word.color.a));
        // Words never overlap: a straight copy keeps their exact edges.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{int(std::lround(word.x)), int(std::lround(word.y)), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void TextPainter::Draw(const view::DrawText& text, const SDL_FRect& target) {
    const int width = int(std::ceil(target.w));
    const int height = int(std::ceil(target.h));
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return;
    key_.clear();
    for (const view::TextRun& run : text.runs) {
        key_ += run.text;
        key_ += run.bold ? "\x01" : "\x02";
        if (run.color) Append(key_, *run.color);
    }
    key_ += '\x03';
    Append(key_, text.fontSize);
    Append(key_, text.color);
    key_ += char('0' + text.bold + 2 * text.wrap + 4 * text.shrinkToFit);
    key_ += char('0' + int(text.hAlign) * 3 + int(text.vAlign));
    key_ += std::to_string(width) + "x" + std::to_string(height);
    auto found = cache_.find(key_);
    if (found == cache_.end()) {
        Cached made{Render(text, width, height), width, height, frame_};
        if (!made.texture) return;
        found = cache_.emplace(key_, std::move(made)).first;
    }
    found->second.lastUsed = frame_;
    const SDL_FRect dst{target.x, target.y, float(width), float(height)};
    SDL_RenderCopyF(renderer_, found->second.texture.get(), nullptr, &dst);
}

void TextPainter::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

} // namespace ww::desktop
