/*
 * Draws text by composing it on a surface in memory, uploading that as one texture and copying the
 * texture in later frames. Draw builds a key from the text, its style and its size; on a miss
 * Render lays the text out with this object as the font metrics, then paints word by word. Width
 * and DrawWord both split text with Segments and scale emoji with EmojiScale, so measuring and
 * painting work on the same pieces. Texture ages are counted in EndFrame calls, so EndFrame
 * belongs once in each frame.
 */
#include "platform/desktop/text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ww::desktop {

namespace {

constexpr long kKeepFrames = 120; // textures not drawn for two seconds go

Uint8 Byte(float v) {
    // Clamping first keeps a channel outside 0 to 1 from wrapping in the cast: 1.2 gives 255. 0.5
    // gives 128, as lround takes 127.5 away from zero.
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

void Append(std::string& key, float v) {
    // Keyed in hundredths, so 0.501 and 0.504 share a key and with it the texture made first. The
    // '|' keeps 1 then 23 apart from 12 then 3.
    key += std::to_string(std::lround(v * 100));
    key += '|';
}

void Append(std::string& key, const view::Color& c) {
    Append(key, c.r), Append(key, c.g), Append(key, c.b), Append(key, c.a);
}

} // namespace

// The renderer and the emoji font are borrowed and must outlive the painter. A null `emoji` sends
// every character to the text font.
TextPainter::TextPainter(SDL_Renderer* renderer, const std::string& regularFont, const std::string& boldFont,
                         TTF_Font* emoji)
    : renderer_(renderer), emoji_(emoji), paths_{regularFont, boldFont} {
    // Open both now so a missing font is an error at start, not a blank screen later.
    Font(false, 16);
    Font(true, 16);
}

// Opens a size on first use and keeps it in fonts_, which owns it. A size not seen before can
// therefore still throw in the middle of drawing.
TTF_Font* TextPainter::Font(bool bold, int size) {
    auto& fonts = fonts_[bold ? 1 : 0];
    auto found = fonts.find(size);
    if (found != fonts.end()) return found->second.get();
    FontPtr font(TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), size));
    if (!font)
        throw std::runtime_error("cannot open the font " + paths_[bold ? 1 : 0] + ": " + TTF_GetError());
    return fonts.emplace(size, std::move(font)).first->second.get();
}

namespace {

// The next code point of UTF-8 text at `i`, moving `i` past it; bad bytes count as one each.
char32_t Next(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The mask drops the length bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F,
    // leaving 2; the next two bytes add six bits each, giving 0x20AC.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    size_t k = 1;
    // The size check ends a sequence cut off by the end of the text, so `i` cannot pass it.
    for (; k <= size_t(extra) && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += k;
    return cp;
}

// Joiners, variation selectors and skin tones belong to the emoji before them.
bool JoinsEmoji(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

} // namespace

// The result is the shared segments_ buffer, which the next call overwrites.
const std::vector<TextPainter::Segment>& TextPainter::Segments(std::string_view word) {
    segments_.clear();
    TTF_Font* text = Font(false, 16);
    for (size_t i = 0; i < word.size();) {
        const size_t start = i;
        const char32_t cp = Next(word, i);
        // A joiner follows the piece before it, whatever the fonts hold, so a skin tone is not
        // split from its emoji. Other characters go to the emoji font when the text font lacks
        // them and the emoji font has them.
        const bool emoji = emoji_ && (JoinsEmoji(cp) ? (!segments_.empty() && segments_.back().emoji)
                                                     : (!TTF_GlyphIsProvided32(text, Uint32(cp)) &&
                                                        TTF_GlyphIsProvided32(emoji_, Uint32(cp))));
        if (segments_.empty() || segments_.back().emoji != emoji) segments_.push_back({"", emoji});
        segments_.back().text.append(word.substr(start, i - start));
    }
    return segments_;
}

// Needs emoji_ to be set, which holds for callers because Segments marks no emoji without it. At
// size 20 and a font height of 100 the scale is 0.23.
float TextPainter::EmojiScale(int size) const {
    // An emoji as tall as the text's capitals and a little more.
    return float(size) * 1.15f / float(TTF_FontHeight(emoji_));
}

float TextPainter::Width(std::string_view text, bool bold, int size) {
    // The weight letter also ends the size's digits, so a text that starts with a digit cannot be
    // read as part of the size.
    std::string key = std::to_string(size) + (bold ? "b" : "r");
    key += text;
    if (auto found = widths_.find(key); found != widths_.end()) return found->second;
    if (widths_.size() > 20000) widths_.clear(); // texts that change every frame (countdowns)
    float width = 0;
    for (const Segment& segment : Segments(text)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(segment.emoji ? emoji_ : Font(bold, size), segment.text.c_str(), &w, &h);
        width += segment.emoji ? float(w) * EmojiScale(size) : float(w);
    }
    return widths_[key] = width;
}

float TextPainter::LineHeight(int size) {
    return float(TTF_FontLineSkip(Font(false, size)));
}

TexturePtr TextPainter::Render(const view::DrawText& text, int width, int height) {
    const view::TextBlock block = view::LayOutText(text, float(width), float(height), *this);
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas) return nullptr;
    // Transparent pixels of the text's own colour, so soft edges do not darken when scaled.
    SDL_FillRect(canvas.get(), nullptr,
                 SDL_MapRGBA(canvas->format, Byte(text.color.r), Byte(text.color.g), Byte(text.color.b), 0));
    for (const view::PlacedWord& word : block.words)
        DrawWord(canvas.get(), word, block.size);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void TextPainter::DrawWord(SDL_Surface* canvas, const view::PlacedWord& word, int size) {
    const SDL_Color color{Byte(word.color.r), Byte(word.color.g), Byte(word.color.b), 255};
    float x = word.x;
    // A copy, so the loop does not depend on the shared buffer.
    const std::vector<Segment> segments = Segments(word.text);
    for (const Segment& segment : segments) {
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(segment.emoji ? emoji_ : Font(word.bold, size),
                                                 segment.text.c_str(),
                                                 segment.emoji ? SDL_Color{255, 255, 255, 255} : color));
        if (!glyphs) continue;
        SDL_SetSurfaceAlphaMod(glyphs.get(), Byte(word.color.a));
        // Words never overlap: a straight copy keeps their exact edges.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        if (segment.emoji) {
            const float scale = EmojiScale(size);
            const int w = int(std::lround(float(glyphs->w) * scale)),
                      h = int(std::lround(float(glyphs->h) * scale));
            // Centred on the text line.
            const float lineHeight = float(TTF_FontHeight(Font(word.bold, size)));
            // An emoji taller than the line starts above it: with lineHeight 24, h 29 and word.y
            // 10, the top is 7.5, rounded to 8.
            SDL_Rect at{int(std::lround(x)), int(std::lround(word.y + (lineHeight - float(h)) / 2)), w, h};
            // Smooth scaling: the glyphs are large bitmaps, and nearest-pixel scaling shows it.
            SurfacePtr same(SDL_ConvertSurfaceFormat(glyphs.get(), canvas->format->format, 0));
            SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                             canvas->format->format));
            if (same && scaled && SDL_SoftStretchLinear(same.get(), nullptr, scaled.get(), nullptr) == 0) {
                // Blending lets the transparent parts of the emoji's box leave the canvas as it
                // is. Blend mode and alpha belong to a surface, so `scaled` needs its own.
                SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceAlphaMod(scaled.get(), Byte(word.color.a));
                SDL_BlitSurface(scaled.get(), nullptr, canvas, &at);
            }
            x += float(w);
        } else {
            SDL_Rect at{int(std::lround(x)), int(std::lround(word.y)), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, canvas, &at);
            x += float(glyphs->w);
        }
    }
}

void TextPainter::Draw(const view::DrawText& text, const SDL_FRect& target) {
    const int width = int(std::ceil(target.w));
    const int height = int(std::ceil(target.h));
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return;
    key_.clear();
    for (const view::TextRun& run : text.runs) {
        key_ += run.text;
        // The marker records the weight and ends the run, so "ab" + "c" and "a" + "bc" get
        // different keys.
        key_ += run.bold ? "\x01" : "\x02";
        if (run.color) Append(key_, *run.color);
    }
    key_ += '\x03';
    Append(key_, text.fontSize);
    Append(key_, text.color);
    // One bit for each flag: bold with shrinkToFit gives '5'.
    key_ += char('0' + text.bold + 2 * text.wrap + 4 * text.shrinkToFit);
    // Distinct for each pair of alignments as long as int(vAlign) stays below 3.
    key_ += char('0' + int(text.hAlign) * 3 + int(text.vAlign));
    key_ += std::to_string(width) + "x" + std::to_string(height);
    auto found = cache_.find(key_);
    if (found == cache_.end()) {
        Cached made{Render(text, width, height), width, height, frame_};
        // A failed render is not cached, so the next Draw of this text tries again.
        if (!made.texture) return;
        found = cache_.emplace(key_, std::move(made)).first;
    }
    found->second.lastUsed = frame_;
    // The rounded-up size is used here too, so a target 100.2 wide gets a 101 wide texture copied
    // to 101, without stretching.
    const SDL_FRect dst{target.x, target.y, float(width), float(height)};
    SDL_RenderCopyF(renderer_, found->second.texture.get(), nullptr, &dst);
}

void TextPainter::EndFrame() {
    ++frame_;
    // A texture last drawn in frame 10 is kept through frame 130 and goes when frame_ reaches 131.
    std::erase_if(cache_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

} // namespace ww::desktop
