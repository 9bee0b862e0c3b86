/*
 * Turns authored template trees into objects, keeping their order, and finds one by a part of its
 * name.
 */
#include "ui/ui_templates.hpp"

#include "view/content_loader.hpp"
#include "view/engine.hpp"

namespace ww {

UITemplates BuildTemplates(const std::vector<nlohmann::json>& trees, const std::string& file,
                           const std::string& listName) {
    UITemplates built;
    built.reserve(trees.size());
    const view::Registry& registry = view::Current().registry();
    for (size_t i = 0; i < trees.size(); ++i) {
        // The position counts from 0: the third tree of a list "tiles" is reported as "tiles[2]".
        std::string where = listName + "[" + std::to_string(i) + "]";
        built.push_back(view::LoadObjectTree(trees[i], file, where, registry));
    }
    return built;
}

const view::Object* FirstTemplateContaining(const UITemplates& templates, std::string_view part) {
    // Case matters, and an empty `part` matches the first template.
    for (const auto& t : templates)
        if (t->Name().find(part) != std::string::npos) return t.get();
    return nullptr;
}

} // namespace ww
