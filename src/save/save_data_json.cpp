/*
 * Turns a saved game into JSON and back by walking each record's fields through ForEachField,
 * where the field's type picks the ToJsonValue or FromJsonValue overload. Writing recurses from
 * RecordJson through lists into further records; reading mirrors it from RecordFrom and carries
 * along the path of the value at hand, so that an error can name it. The first mismatch throws
 * SaveJsonError, and since the result is built in a local record and returned only when whole, a
 * caller never gets a half-read save.
 */
#include "save/save_data_json.hpp"

#include "save/save_data_fields.hpp"

#include <algorithm>
#include <climits>
#include <concepts>
#include <string_view>
#include <utility>
#include <vector>

namespace ww {

// The base is built before the members, so the message copies both texts before they are moved
// from. An empty path means the root.
SaveJsonError::SaveJsonError(std::string path, std::string reason)
    : std::runtime_error((path.empty() ? std::string("the document") : path) + ": " + reason),
      path_(std::move(path)), reason_(std::move(reason)) {}

namespace {

using OJson = nlohmann::ordered_json;

// Writing: one overload per kind of field.

OJson ToJsonValue(const NetString& s) {
    return s ? OJson(*s) : OJson(nullptr);
}
OJson ToJsonValue(int32_t v) {
    return v;
}
OJson ToJsonValue(bool v) {
    return v;
}
OJson ToJsonValue(IncenseType v) {
    return static_cast<int32_t>(v);
}
OJson ToJsonValue(PromoType v) {
    return static_cast<int32_t>(v);
}
OJson ToJsonValue(const DateTime& t) {
    // Each inner pair starts with a string, so the library makes an object of this list rather
    // than an array of arrays.
    return OJson{{"ticks", t.ticks}, {"kind", static_cast<int>(t.kind)}};
}

OJson ToJsonValue(const ListPtr<std::string>& list) {
    if (!list) return nullptr;
    OJson out = OJson::array();
    for (const std::string& s : *list)
        out.push_back(s);
    return out;
}

// Records hold lists and lists hold records, so these are declared ahead of RecordJson: a
// template's call does not find an overload declared after it in an unnamed namespace.
template <class R> OJson ToJsonValue(const ListPtr<std::shared_ptr<R>>& list);
OJson ToJsonValue(const std::shared_ptr<JobArray>& jobs);

template <class R> OJson RecordJson(const R& record) {
    OJson out = OJson::object();
    ForEachField(record, [&](std::string_view name, const auto& field) {
        out[std::string(name)] = ToJsonValue(field);
    });
    return out;
}

template <class R> OJson RecordsJson(const std::vector<std::shared_ptr<R>>& records) {
    OJson out = OJson::array();
    // An empty slot is written as null rather than skipped, so that later elements keep their
    // index.
    for (const auto& r : records)
        out.push_back(r ? RecordJson(*r) : OJson(nullptr));
    return out;
}

template <class R> OJson ToJsonValue(const ListPtr<std::shared_ptr<R>>& list) {
    return list ? RecordsJson(list->Items()) : OJson(nullptr);
}

OJson ToJsonValue(const std::shared_ptr<JobArray>& jobs) {
    return jobs ? RecordsJson(*jobs) : OJson(nullptr);
}

// Reading: the same overloads the other way, each given the path of the value it reads.

std::string Member(const std::string& path, std::string_view key) {
    // Paths grow one step per level: "" and "Settings" give "Settings", Element makes that
    // "Settings[1]", and the next Member gives "Settings[1].IsActive".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Element(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// An integer from lo to hi, else an error saying what was expected.
template <class J>
int64_t Integer(const J& v, const std::string& path, int64_t lo, int64_t hi, const char* expected) {
    // A number held as unsigned may exceed INT64_MAX and would turn negative as int64_t, so it is
    // compared as uint64_t. That arm does not look at lo, so lo must not be above 0, nor hi below
    // it. For an int32_t field 2147483648 is refused, and so is 1.0, which is held as a
    // floating-point number.
    bool fits = v.is_number_integer() &&
                (v.is_number_unsigned() ? v.template get<uint64_t>() <= uint64_t(hi)
                                        : v.template get<int64_t>() >= lo && v.template get<int64_t>() <= hi);
    if (!fits) throw SaveJsonError(path, std::string("expected ") + expected);
    return v.template get<int64_t>();
}

// The object at `path` must have exactly these keys.
template <class J>
void CheckKeys(const J& v, const std::string& path, const std::vector<std::string_view>& keys) {
    if (!v.is_object()) throw SaveJsonError(path, "expected an object");
    // Unknown keys are looked for first, so a misspelt key is reported under its own spelling
    // rather than as the missing one.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
            throw SaveJsonError(Member(path, it.key()), "unknown key");
    for (std::string_view k : keys)
        if (!v.contains(std::string(k))) throw SaveJsonError(Member(path, k), "missing key");
}

template <class J> void FromJsonValue(const J& v, const std::string& path, NetString& out) {
    if (v.is_null())
        out.reset();
    else if (v.is_string())
        out = v.template get<std::string>();
    else
        throw SaveJsonError(path, "expected a string or null");
}

template <class J> void FromJsonValue(const J& v, const std::string& path, int32_t& out) {
    out = static_cast<int32_t>(Integer(v, path, INT32_MIN, INT32_MAX, "a 32-bit integer"));
}

template <class J> void FromJsonValue(const J& v, const std::string& path, bool& out) {
    if (!v.is_boolean()) throw SaveJsonError(path, "expected true or false");
    out = v.template get<bool>();
}

template <class J, class E>
requires std::same_as<E, IncenseType> || std::same_as<E, PromoType>
void FromJsonValue(const J& v, const std::string& path, E& out) {
    out = static_cast<E>(Integer(v, path, INT32_MIN, INT32_MAX, "a 32-bit integer"));
}

template <class J> void FromJsonValue(const J& v, const std::string& path, DateTime& out) {
    // Must come before the reads below: operator[] on a const JSON object requires that the key
    // exists.
    CheckKeys(v, path, {"ticks", "kind"});
    out.ticks = Integer(v["ticks"], Member(path, "ticks"), 0, DateTime::kTickMask, "ticks from 0 to 2^62-1");
    out.kind =
        static_cast<view::DateTimeKind>(Integer(v["kind"], Member(path, "kind"), 0, 3, "a kind from 0 to 3"));
}

template <class J> void FromJsonValue(const J& v, const std::string& path, ListPtr<std::string>& out) {
    // null leaves the list absent, while [] makes a list with no elements; the two stay distinct
    // when written again.
    if (v.is_null()) return out.reset();
    if (!v.is_array()) throw SaveJsonError(path, "expected an array or null");
    std::vector<std::string> items;
    for (size_t i = 0; i < v.size(); ++i) {
        // A null element is refused here, unlike in lists of records, because a std::string has no
        // null state to hold it.
        if (!v[i].is_string()) throw SaveJsonError(Element(path, i), "expected a string");
        items.push_back(v[i].template get<std::string>());
    }
    out = std::make_shared<StringList>(std::move(items));
}

// R appears only in the return type, so callers must name it and it comes first; J is deduced from
// the argument.
template <class R, class J> R RecordFrom(const J& v, const std::string& path);
template <class J, class R>
void FromJsonValue(const J& v, const std::string& path, ListPtr<std::shared_ptr<R>>& out);
template <class J> void FromJsonValue(const J& v, const std::string& path, std::shared_ptr<JobArray>& out);

template <class R, class J> std::vector<std::shared_ptr<R>> RecordsFrom(const J& v, const std::string& path) {
    if (!v.is_array()) throw SaveJsonError(path, "expected an array or null");
    std::vector<std::shared_ptr<R>> items;
    for (size_t i = 0; i < v.size(); ++i)
        items.push_back(v[i].is_null() ? nullptr
                                       : std::make_shared<R>(RecordFrom<R>(v[i], Element(path, i))));
    return items;
}

template <class J, class R>
void FromJsonValue(const J& v, const std::string& path, ListPtr<std::shared_ptr<R>>& out) {
    if (v.is_null()) return out.reset();
    out = std::make_shared<List<std::shared_ptr<R>>>(RecordsFrom<R>(v, path));
}

template <class J> void FromJsonValue(const J& v, const std::string& path, std::shared_ptr<JobArray>& out) {
    if (v.is_null()) return out.reset();
    out = std::make_shared<JobArray>(RecordsFrom<Job>(v, path));
}

template <class R, class J> R RecordFrom(const J& v, const std::string& path) {
    R record;
    std::vector<std::string_view> keys;
    // The key names are taken from a blank record, so ForEachField stays the only list of them. A
    // field added there makes JSON written without it fail with "missing key"; no default is
    // filled in.
    ForEachField(record, [&](std::string_view name, auto&) { keys.push_back(name); });
    CheckKeys(v, path, keys);
    ForEachField(record, [&](std::string_view name, auto& field) {
        FromJsonValue(v[std::string(name)], Member(path, name), field);
    });
    return record;
}

} // namespace

OJson ToJson(const SaveData& save) {
    return RecordJson(save);
}

SaveData FromJson(const nlohmann::ordered_json& json) {
    return RecordFrom<SaveData>(json, "");
}
SaveData FromJson(const nlohmann::json& json) {
    return RecordFrom<SaveData>(json, "");
}

} // namespace ww
