#include "view/content_loader.hpp"

#include <set>
#include <string>
#include <vector>

// Reading content JSON: parse errors with line and column, duplicate keys refused (the JSON
// library would silently keep the last one), and nesting deeper than any authored file refused
// (the loaders walk object trees recursively; a hostile file must not exhaust the stack).

namespace ww::view {

namespace {

using json = nlohmann::json;

// The game's deepest file nests about 25 levels.
constexpr std::size_t kMaxDepth = 200;

class ContentChecker : public nlohmann::json_sax<json> {
public:
    bool found = false;
    bool tooDeep = false;
    std::vector<std::string> where; // tokens down to the object holding the key, or the deepest one
    std::string duplicate;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Enter(false); }
    bool start_array(std::size_t) override { return Enter(true); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool key(string_t& k) override {
        if (!frames_.back().keys.insert(k).second) {
            found = true;
            where = tokens_;
            duplicate = k;
            return false; // the first one is enough
        }
        pendingKey_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Frame {
        bool array = false;
        size_t next = 0;
        std::set<std::string> keys;
    };
    std::string Token() {
        if (frames_.back().array) return std::to_string(frames_.back().next++);
        return pendingKey_;
    }
    bool Value() {
        if (!frames_.empty()) Token();
        return true;
    }
    bool Enter(bool array) {
        if (frames_.size() == kMaxDepth) {
            tooDeep = true;
            where = tokens_;
            return false;
        }
        if (!frames_.empty()) tokens_.push_back(Token());
        frames_.push_back({array, 0, {}});
        return true;
    }
    bool Leave() {
        frames_.pop_back();
        if (!frames_.empty()) tokens_.pop_back();
        return true;
    }
    std::vector<Frame> frames_;
    std::vector<std::string> tokens_;
    std::string pendingKey_;
};

// Builds the document as the library's own parser does, in the same single pass refusing what the
// checker refuses: a second pass of the checker over every file doubled the start's reading. It
// only says that something is wrong; the checker then says where.
class ContentBuilder : public nlohmann::json_sax<json> {
public:
    json doc;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(std::move(v)); }
    bool binary(binary_t& v) override { return Put(json(std::move(v))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        auto [at, fresh] = open_.back()->get_ref<json::object_t&>().try_emplace(std::move(k));
        slot_ = &at->second;
        return fresh; // a duplicate
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Where the next value goes: the document, the end of the open array, or the last key's place.
    json* Slot() {
        if (open_.empty()) return &doc;
        if (json& in = *open_.back(); in.is_array()) return &in.get_ref<json::array_t&>().emplace_back();
        return slot_;
    }
    bool Put(json v) {
        *Slot() = std::move(v);
        return true;
    }
    bool Open(json empty) {
        if (open_.size() == kMaxDepth) return false;
        json* at = Slot();
        *at = std::move(empty);
        open_.push_back(at); // an array's elements may move as it grows, but not while one is open
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    std::vector<json*> open_;
    json* slot_ = nullptr;
};

// Turns JSON tokens into the place an author recognises: the object path in a scene
// ("Main/Panel/Label") and the rest as a JSON path ("text", "behaviours[0].fields").
std::pair<std::string, std::string> Locate(const json& doc, const std::vector<std::string>& tokens) {
    const bool scene = doc.is_object() && doc.contains("scene") && doc["scene"].is_string();
    std::string objectPath = scene ? doc["scene"].get<std::string>() : "";
    const json* node = &doc;
    size_t i = 0;
    while (scene && i + 1 < tokens.size() && (tokens[i] == "objects" || tokens[i] == "children")) {
        const json& list = (*node)[tokens[i]];
        const size_t index = std::stoul(tokens[i + 1]);
        const json& element = list[index];
        const bool named = element.is_object() && element.contains("name") && element["name"].is_string();
        objectPath += '/';
        objectPath +=
            named ? element["name"].get<std::string>() : tokens[i] + "[" + std::to_string(index) + "]";
        node = &element;
        i += 2;
    }
    std::string rest;
    for (; i < tokens.size(); ++i) {
        if (node->is_array()) {
            rest += "[" + tokens[i] + "]";
            node = &(*node)[std::stoul(tokens[i])];
        } else {
            rest += (rest.empty() ? "" : ".") + tokens[i];
            node = &(*node)[tokens[i]];
        }
    }
    return {objectPath, rest};
}

std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

nlohmann::json ParseContentJson(const std::string& text, const std::string& file) {
    if (auto why = NotContentText(text)) throw ContentError(file, "", *why);
    if (ContentBuilder built; json::sax_parse(text, &built)) return std::move(built.doc);
    // Something is wrong: found again, and named, the slower way.
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string reason = e.what();
        // The library's own prefix repeats the position; keep what it says went wrong.
        const size_t colon = reason.find(": ", reason.find("parse error"));
        if (colon != std::string::npos) reason = reason.substr(colon + 2);
        throw ContentError(file, LineAndColumn(text, e.byte), "not valid JSON: " + reason);
    } catch (const json::exception& e) {
        // A number too large for a double, and the like: the library gives no position.
        std::string reason = e.what();
        const size_t bracket = reason.find("] ");
        if (bracket != std::string::npos) reason = reason.substr(bracket + 2);
        throw ContentError(file, "", "not valid JSON: " + reason);
    }
    ContentChecker finder;
    json::sax_parse(text, &finder);
    if (finder.tooDeep) {
        auto [where, inside] = Locate(doc, finder.where);
        throw ContentError(file, where.empty() ? inside : where,
                           "nested more than " + std::to_string(kMaxDepth) + " levels deep");
    }
    if (finder.found) {
        auto [where, inside] = Locate(doc, finder.where);
        if (where.empty()) {
            where = inside.empty() ? "top level" : inside;
            inside.clear();
        }
        throw ContentError(file, where,
                           "duplicate key \"" + finder.duplicate + "\"" +
                               (inside.empty() ? "" : " in " + inside));
    }
    return doc; // never reached: the builder refuses only what one of the above refuses
}

} // namespace ww::view
