/*
 * Writes out placed templates in a scene's object tree, returning new JSON and leaving its input
 * unchanged. Objects and Object walk the tree, and Placed takes over at a node with "use": it
 * substitutes the parameters, lays the node's own keys on top, then expands what the copy itself
 * places. The path passed down as `where` locates errors, and `depth` counts nested placements,
 * not levels of children.
 */
#include "view/scene_templates.hpp"

#include "view/content_loader.hpp"

#include <set>
#include <vector>

namespace ww::view {

namespace {

using json = nlohmann::json;

// Nested templates deeper than this place themselves, directly or through others.
constexpr int kMaxDepth = 32;

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

class Expander {
public:
    // Only references are kept, so both arguments must outlive the expander.
    Expander(const json& templates, const std::string& file) : templates_(templates), file_(file) {}

    json Objects(const json& objects, const std::string& where, const std::string& list, int depth) {
        if (!objects.is_array()) return objects; // the loader names the wrong type
        json out = json::array();
        for (size_t i = 0; i < objects.size(); ++i)
            out.push_back(Object(objects[i], where, list + "[" + std::to_string(i) + "]", depth));
        return out;
    }

private:
    json Object(const json& node, const std::string& parent, const std::string& place, int depth) {
        // The path is built before anything can fail, so errors can quote it. An unnamed third
        // object of scene Main is "Main/objects[2]", and its child Icon is "Main/objects[2]/Icon".
        const std::string where = parent + "/" + NameOf(node, place);
        // A list item that is not an object passes through unchanged.
        if (!node.is_object()) return node;
        if (node.contains("use")) return Placed(node, where, depth);
        json object = node;
        if (object.contains("children"))
            object["children"] = Objects(object["children"], where, "children", depth);
        return object;
    }

    static std::string NameOf(const json& node, const std::string& place) {
        if (node.is_object() && node.contains("name") && node["name"].is_string())
            return node["name"].get<std::string>();
        return place;
    }

    json Placed(const json& node, const std::string& where, int depth) {
        if (!node["use"].is_string()) throw ContentError(file_, where, "\"use\" must name a template");
        const std::string name = node["use"].get<std::string>();
        // This check must come before the lookup below, because operator[] on a const json object
        // requires the key to exist.
        if (!templates_.is_object() || !templates_.contains(name))
            throw ContentError(file_, where, "unknown template " + Quoted(name));
        // Objects in the scene start at depth 0, so 32 placements may nest and the next one
        // throws. Without this limit a template that places itself would recurse without end.
        if (depth >= kMaxDepth)
            throw ContentError(file_, where, "template " + Quoted(name) + " places itself");
        const json values = node.contains("with") ? node["with"] : json::object();
        if (!values.is_object()) throw ContentError(file_, where, "\"with\" must be an object of values");
        std::set<std::string> used;
        // The whole template is substituted before any placement inside it is expanded. If it
        // holds a "use" whose "with" passes "$size" on, the inner template therefore receives the
        // outer value and not the text "$size".
        json copy = Substitute(templates_[name], values, used, name, where);
        // Each value given must have been asked for at least once, which catches misspelled
        // parameter names.
        for (const auto& [key, value] : values.items())
            if (!used.count(key))
                throw ContentError(file_, where,
                                   "template " + Quoted(name) + " has no parameter " + Quoted(key));
        if (!copy.is_object())
            throw ContentError(file_, where, "template " + Quoted(name) + " is not an object");
        // These keys go in after substitution, so a "$" in them is not replaced by this template's
        // values. Replacement is of the whole key: "children" given here discards the template's
        // children instead of joining them.
        for (const auto& [key, value] : node.items())
            if (key != "use" && key != "with") copy[key] = value;
        // The copy may itself place templates.
        if (copy.contains("use")) return Placed(copy, where, depth + 1);
        // Children are expanded whether they came from the template, from the placing node or from
        // a parameter's value.
        if (copy.contains("children"))
            copy["children"] = Objects(copy["children"], where, "children", depth + 1);
        return copy;
    }

    json Substitute(const json& value, const json& values, std::set<std::string>& used,
                    const std::string& name, const std::string& where) {
        if (value.is_string()) return SubstituteText(value.get<std::string>(), values, used, name, where);
        if (value.is_array()) {
            json out = json::array();
            for (const json& item : value)
                out.push_back(Substitute(item, values, used, name, where));
            return out;
        }
        if (value.is_object()) {
            json out = json::object();
            // Only the items are substituted; a "$" in a key stays as written.
            for (const auto& [key, item] : value.items())
                out[key] = Substitute(item, values, used, name, where);
            return out;
        }
        // Numbers, booleans and null hold no parameters.
        return value;
    }

    json SubstituteText(const std::string& text, const json& values, std::set<std::string>& used,
                        const std::string& name, const std::string& where) {
        // A whole "$param" takes the value as it is, of any type.
        if (text.size() > 1 && text[0] == '$' && text[1] != '{')
            return Value(text.substr(1), values, used, name, where);
        // With `who` set to "Bo", "Hi ${who}!" has its opening at 3 and its brace at 8: "Hi " and
        // "Bo" are appended, `at` becomes 9, and the tail "!" follows after the loop. Inserted
        // text is not scanned again, and a "${" without a closing brace is kept literally.
        std::string out;
        size_t at = 0;
        while (true) {
            const size_t open = text.find("${", at);
            if (open == std::string::npos) break;
            const size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            out += text.substr(at, open - at);
            const json v = Value(text.substr(open + 2, close - open - 2), values, used, name, where);
            if (!v.is_string())
                throw ContentError(file_, where,
                                   "template " + Quoted(name) + " writes " +
                                       Quoted(text.substr(open + 2, close - open - 2)) +
                                       " inside a text, so its value must be a text");
            out += v.get<std::string>();
            at = close + 1;
        }
        out += text.substr(at);
        return out;
    }

    json Value(const std::string& param, const json& values, std::set<std::string>& used,
               const std::string& name, const std::string& where) {
        if (!values.contains(param))
            throw ContentError(file_, where,
                               "template " + Quoted(name) + " needs a value for " + Quoted(param));
        // Placed compares this record with the values given once the copy is finished.
        used.insert(param);
        return values[param];
    }

    const json& templates_;
    const std::string& file_;
};

} // namespace

nlohmann::json ExpandSceneTemplates(const nlohmann::json& templates, const nlohmann::json& objects,
                                    const std::string& file, const std::string& scene) {
    if (!templates.is_object())
        throw ContentError(file, scene, "\"templates\" must be an object of templates");
    return Expander(templates, file).Objects(objects, scene, "objects", 0);
}

} // namespace ww::view
