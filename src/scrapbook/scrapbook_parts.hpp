// Pieces the scrapbook's files share.
#pragma once

#include "view/object.hpp"

#include <string_view>

namespace ww {

inline constexpr const char* kScrapbookWho = "ScrapbookController";

// `path` below a gallery section or collection tile, hidden ones included; throws
// MissingObjectError naming the section and the path when it is missing.
view::Object& SectionPart(const view::Object& section, std::string_view path);

// A copy, as `holder`'s last child, of the first photograph template whose name contains `part`;
// nullptr (logged) when the catalogue has none, so the rest of the page is still drawn.
view::Object* CopyPhotograph(std::string_view part, view::Object& holder);

} // namespace ww
