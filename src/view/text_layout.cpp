/*
 * Splits styled runs into words, breaks the words into lines and gives each word its place in the
 * rectangle. The split happens once; the line breaking is repeated at smaller font sizes until the
 * text fits, shrinking is off or the smallest font is reached. Alignment comes last because it
 * needs the final line widths. Text that still doesn't fit is placed anyway, with `fits` false.
 */
#include "view/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace ww::view {

namespace {

struct Piece {
    std::string text;
    bool bold = false;
    Color color;
    bool spaceBefore = false;
    bool breakBefore = false;
};

// Words with their style; a style change inside a word makes two pieces with no space between.
std::vector<Piece> Pieces(const DrawText& text) {
    std::vector<Piece> out;
    // Both flags outlive a run, so a space or line break that ends one run still applies to the
    // first word of the next.
    bool space = false, lineBreak = false;
    for (const TextRun& run : text.runs) {
        const bool bold = text.bold || run.bold;
        Color color = run.color.value_or(text.color);
        color.a *= text.color.a;
        std::string word;
        auto flush = [&] {
            if (word.empty()) return;
            out.push_back({word, bold, color, space, lineBreak});
            word.clear();
            space = lineBreak = false;
        };
        for (char c : run.text) {
            if (c == '\n') {
                flush();
                lineBreak = true;
                space = false;
            } else if (c == ' ' || c == '\t') {
                flush();
                space = true;
            } else {
                word += c;
            }
        }
        flush();
    }
    return out;
}

struct Line {
    std::vector<PlacedWord> words;
    float width = 0;
};

std::vector<Line> Break(const std::vector<Piece>& pieces, bool wrap, float maxWidth, int size, FontMetrics& m,
                        float& widest) {
    // One line exists even with no pieces, so `lines.back()` is valid below.
    std::vector<Line> lines(1);
    const float space = m.Width(" ", false, size);
    widest = 0;
    for (const Piece& p : pieces) {
        const float w = m.Width(p.text, p.bold, size);
        Line* line = &lines.back();
        if (p.breakBefore) line = &lines.emplace_back();
        float gap = (p.spaceBefore && !line->words.empty()) ? space : 0;
        // Wraps only at a space: pieces joined inside a word stay together, even past the width.
        // With a width of 100, a line at 60, a space of 5 and a word of 40 would reach 105, so the
        // word starts a new line.
        if (wrap && !line->words.empty() && gap > 0 && line->width + gap + w > maxWidth) {
            line = &lines.emplace_back();
            gap = 0;
        }
        line->words.push_back({p.text, p.bold, p.color, line->width + gap, 0});
        line->width += gap + w;
        widest = std::max(widest, line->width);
    }
    return lines;
}

} // namespace

TextBlock LayOutText(const DrawText& text, float width, float height, FontMetrics& metrics) {
    const std::vector<Piece> pieces = Pieces(text);
    int size = std::max(kSmallestFont, int(std::lround(text.fontSize)));
    std::vector<Line> lines;
    float lineHeight = 0;
    bool fits = false;
    for (;;) {
        float widest = 0;
        lines = Break(pieces, text.wrap, width, size, metrics, widest);
        lineHeight = metrics.LineHeight(size);
        fits = widest <= width && lineHeight * float(lines.size()) <= height;
        if (fits || !text.shrinkToFit || size <= kSmallestFont) break;
        // Cuts about 8 percent, rounded down: 32 becomes 29, then 26. The size drops at least one
        // pixel each time, so the loop ends.
        size = std::max(kSmallestFont, std::min(size - 1, int(float(size) * 0.92f)));
    }
    TextBlock block;
    block.size = size;
    block.lineHeight = lineHeight;
    block.fits = fits;
    const float total = lineHeight * float(lines.size());
    float top = 0;
    // A block taller than the rectangle overflows equally at both ends: height 100 and total 120
    // give a top of -10.
    if (text.vAlign == VAlign::Middle)
        top = (height - total) / 2;
    else if (text.vAlign == VAlign::Bottom)
        top = height - total;
    for (size_t i = 0; i < lines.size(); ++i) {
        float left = 0;
        if (text.hAlign == HAlign::Center)
            left = (width - lines[i].width) / 2;
        else if (text.hAlign == HAlign::Right)
            left = width - lines[i].width;
        for (PlacedWord& w : lines[i].words) {
            w.x += left;
            w.y = top + lineHeight * float(i);
            block.words.push_back(std::move(w));
        }
    }
    return block;
}

} // namespace ww::view
