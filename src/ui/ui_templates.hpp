// The catalogue's UI templates (photographs, collection tiles) as object trees kept outside every
// scene; copies are made under a parent with Object::CopyUnder.
#pragma once

#include "view/object.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

using UITemplates = std::vector<std::shared_ptr<const view::Object>>;

// Turns the authored trees into objects with the current engine's registry; throws
// view::ContentError naming `file` and "<listName>[i]" for a tree the engine refuses.
UITemplates BuildTemplates(const std::vector<nlohmann::json>& trees, const std::string& file,
                           const std::string& listName);

// The first template, in list order, whose name contains `part`; nullptr if none does.
const view::Object* FirstTemplateContaining(const UITemplates& templates, std::string_view part);

} // namespace ww
