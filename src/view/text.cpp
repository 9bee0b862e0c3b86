/*
 * Parses markup lazily, comparing whole strings because the public `text` can change unannounced.
 */
#include "view/text.hpp"

namespace ww::view {

const std::vector<TextRun>& Text::Runs() const {
    if (!parsed_ || parsedText_ != text) {
        runs_ = ParseMarkup(text);
        parsedText_ = text;
        parsed_ = true;
    }
    return runs_;
}

} // namespace ww::view
