/*
 * Turns marked-up text into styled runs in one scan from left to right. The scan keeps a bold
 * depth and a stack of colours, and gives each stretch of text the style in force where it stands.
 * Neighbouring pieces of equal style are joined on the way. The plain text is built from the same
 * runs, so both results agree on what counts as a tag.
 */
#include "view/markup.hpp"

#include <string>

namespace ww::view {

namespace {

constexpr std::string_view kBoldOpen = "<b>";
constexpr std::string_view kBoldClose = "</b>";
constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

class RunBuilder {
public:
    void Add(std::string_view text, bool bold, const std::optional<Color>& color) {
        if (text.empty()) return;
        // Joining keeps a literal '<' from splitting a run: "a < b" arrives as "a ", "<" and " b"
        // but leaves as one run.
        if (!runs_.empty() && runs_.back().bold == bold && runs_.back().color == color) {
            runs_.back().text += text;
            return;
        }
        runs_.push_back({std::string(text), bold, color});
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    RunBuilder runs;
    // A depth rather than a flag, so that in "<b>a<b>b</b>c</b>" the c is still bold.
    int boldDepth = 0;
    // Closing a colour brings back the one around it. Bold and colour are tracked apart, so their
    // tags may overlap without being properly nested.
    std::vector<Color> colors; // innermost last
    auto current = [&] {
        return colors.empty() ? std::optional<Color>() : std::optional<Color>(colors.back());
    };

    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            runs.Add(text.substr(i), boldDepth > 0, current());
            break;
        }
        runs.Add(text.substr(i, lt - i), boldDepth > 0, current());
        const std::string_view rest = text.substr(lt);
        size_t used = 0;
        if (rest.starts_with(kBoldOpen)) {
            ++boldDepth;
            used = kBoldOpen.size();
        } else if (rest.starts_with(kBoldClose) && boldDepth > 0) {
            --boldDepth;
            used = kBoldClose.size();
        } else if (rest.starts_with(kColorClose) && !colors.empty()) {
            colors.pop_back();
            used = kColorClose.size();
        } else if (rest.starts_with(kColorOpen)) {
            // With no '>' or a colour that FromHex rejects, used stays 0 and the tag falls through
            // to be shown as text.
            const size_t gt = rest.find('>');
            Color c;
            if (gt != std::string_view::npos) {
                const std::string hex(rest.substr(kColorOpen.size(), gt - kColorOpen.size()));
                if (Color::FromHex(hex.c_str(), c)) {
                    colors.push_back(c);
                    used = gt + 1;
                }
            }
        }
        if (used == 0) {
            // Not a tag we know, or one that closes nothing: it is shown as it stands.
            runs.Add("<", boldDepth > 0, current());
            // Steps over the '<' alone, so what follows is scanned again: "<<b>x" gives a plain
            // "<" and then a bold x.
            used = 1;
        }
        i = lt + used;
    }
    return runs.Take();
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseMarkup(text))
        plain += run.text;
    return plain;
}

} // namespace ww::view
