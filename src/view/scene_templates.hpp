// Scene templates: a subtree written once in a scene file's "templates" and placed with
// {"use": "Name", "with": {"param": value}}; the placed copy is the template with each "$param"
// string replaced by its value (of any JSON type) and each "${param}" inside a string by its
// text. Other keys of the placing object replace the template's keys of the same name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ww::view {

// The scene's objects with every placed template written out, before they are read. Throws
// ContentError naming the file, the object's place and the reason: an unknown template, a
// parameter without a value, a value no parameter takes, a template that places itself.
nlohmann::json ExpandSceneTemplates(const nlohmann::json& templates, const nlohmann::json& objects,
                                    const std::string& file, const std::string& scene);

} // namespace ww::view
