/*
 * Turns a JSON document into the catalogue's lists of records, or refuses it with a ContentError
 * at the first thing that does not fit. LoadCatalogue checks the top-level keys and then reads the
 * lists one after another, handing each record to a Read function that pulls its fields through
 * one shared Reader. The path of the value being read is passed down as text and grows on the way,
 * from "animals" to "animals[3]" to "animals[3].foods[0]", while the Reader adds the file name.
 * Identifiers are checked against the enumerations only, not against the other lists of the same
 * document. The result is returned by value, so a refusal leaves no partly filled catalogue
 * behind.
 */
#include "catalogue/catalogue_loader.hpp"

#include "view/picture.hpp"
#include "view/utf8.hpp"

#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <string_view>

namespace ww {

namespace {

using nlohmann::json;

// Where an error about the document as a whole points.
const std::string kTopLevel = "top level";

// Walks the document keeping the JSON path of what it reads, so that every refusal can name it.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // The checks below rely on this not coming back: Member, for instance, dereferences its
    // iterator right after the call that reports a missing key.
    [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
        throw ContentError(file_, where, reason);
    }

    // Returns the very reference it was given, so the result lives only as long as the document.
    // Refusing unknown keys matters most for optional members: a misspelt "emoji" would otherwise
    // pass as an animal without one.
    const json& Object(const json& value, const std::string& where,
                       std::initializer_list<std::string_view> allowed) const {
        if (!value.is_object()) Fail(where, "expected an object, found " + std::string(value.type_name()));
        for (const auto& [key, member] : value.items()) {
            bool known = false;
            for (std::string_view k : allowed)
                known = known || k == key;
            if (!known) Fail(where, "unknown key \"" + key + "\"");
        }
        return value;
    }

    // Expects an object that has already been checked. A key whose value is null counts as present
    // here and is refused afterwards by the type check of whoever reads it.
    const json& Member(const json& object, const std::string& where, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(where, std::string("missing key \"") + key + "\"");
        return *it;
    }

    const json& Array(const json& value, const std::string& where) const {
        if (!value.is_array()) Fail(where, "expected an array, found " + std::string(value.type_name()));
        return value;
    }

    std::string String(const json& value, const std::string& where) const {
        if (!value.is_string()) Fail(where, "expected a string, found " + std::string(value.type_name()));
        return value.get<std::string>();
    }

    bool Bool(const json& value, const std::string& where) const {
        if (!value.is_boolean())
            Fail(where, "expected true or false, found " + std::string(value.type_name()));
        return value.get<bool>();
    }

    // Prices and coin amounts: whole, not negative, within 32 bits.
    int32_t Amount(const json& value, const std::string& where) const {
        // Goes by how the number is stored, not by its value: 4.0 is held as a floating-point
        // number and is refused although it is whole.
        if (!value.is_number_integer()) Fail(where, "expected a whole number, found " + value.dump());
        // The sign has to be tested before the unsigned read below, where -1 would turn into
        // 18446744073709551615 and be reported as too large instead of negative.
        if (!value.is_number_unsigned() && value.get<int64_t>() < 0) {
            Fail(where, "must not be negative: " + value.dump());
        }
        // 2147483647 is the largest amount that passes and 2147483648 is refused, so the narrowing
        // cast that follows cannot change the value.
        if (value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}) {
            Fail(where, "number too large: " + value.dump());
        }
        return static_cast<int32_t>(value.get<uint64_t>());
    }

    // An identifier written by its exact name; Null names nothing.
    template <Identifier E> E Id(const json& value, const std::string& where, const char* kind) const {
        const std::string name = String(value, where);
        const auto id = FromExactName<E>(name);
        if (!id || *id == E::Null)
            Fail(where, std::string("unknown ") + kind + " identifier \"" + name + "\"");
        return *id;
    }

    // Keeps the order of the file and gives an empty list for an empty array. A repeated
    // identifier is refused at its second place: the same food at 0 and 2 fails at "foods[2]".
    template <Identifier E>
    std::vector<E> IdList(const json& value, const std::string& where, const char* kind) const {
        std::vector<E> ids;
        const json& list = Array(value, where);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const E id = Id<E>(list[i], at, kind);
            for (E seen : ids) {
                if (seen == id)
                    Fail(at, "duplicate " + std::string(kind) + " identifier \"" + ToString(id) + "\"");
            }
            ids.push_back(id);
        }
        return ids;
    }

    // Reads a top-level list of records, refusing a second record with the same identifier.
    template <class Record, class ReadOne>
    std::vector<Record> Records(const json& document, const char* key, const char* kind, ReadOne read) const {
        std::vector<Record> records;
        // Maps each identifier to the path of the record that used it first. The key is the plain
        // number, so that one map type serves every kind of identifier.
        std::map<int32_t, std::string> firstAt;
        const json& list = Array(Member(document, kTopLevel, key), key);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
            // The whole record is read before its identifier is compared, so a repeated record
            // that also has a bad field is reported for the bad field.
            Record record = read(list[i], at);
            const auto id = IdOf(record);
            // When the identifier is already there, emplace leaves the old entry alone and returns
            // it, which is how the message can name the first record's path.
            auto [it, fresh] = firstAt.emplace(static_cast<int32_t>(id), at);
            if (!fresh) {
                Fail(at + ".id", "duplicate " + std::string(kind) + " identifier \"" + ToString(id) +
                                     "\" (first at " + it->second + ")");
            }
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    // The record classes name their identifier accessors differently, and these overloads hide
    // that from Records. A new record type needs one here before Records can read it.
    static AnimalID IdOf(const Animal& r) { return r.ID(); }
    static FoodID IdOf(const Food& r) { return r.FoodID(); }
    static DestinationID IdOf(const Destination& r) { return r.DestinationID(); }
    static DecorationID IdOf(const Decoration& r) { return r.ID(); }
    static CollectionID IdOf(const Collection& r) { return r.ID(); }

    std::string file_;
};

// A missing key and an empty string both give an empty result, so callers cannot tell them apart.
// A key that is present must hold a string; null is refused.
std::string Optional(const Reader& in, const json& object, const std::string& where, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? std::string{} : in.String(*it, where + "." + key);
}

// A picture is one emoji character: a single code point beyond plain text, without the
// variation selectors, joiners or modifiers that would make it a sequence the font draws apart.
std::string Emoji(const Reader& in, const json& object, const std::string& where) {
    std::string emoji = Optional(in, object, where, "emoji");
    if (emoji.empty()) return emoji;
    const std::string at = where + ".emoji";
    // The first code point must use up the whole string. A fox, U+1F98A, takes 4 bytes of 4 and
    // passes; a heart, U+2764, followed by the selector U+FE0F takes 3 of 6 and is refused.
    const auto [cp, bytes] = view::FirstCodePoint(emoji);
    if (bytes == 0) in.Fail(at, "is not UTF-8 text");
    if (bytes != emoji.size())
        in.Fail(at, "\"" + emoji + "\" is more than one character; a picture is a single emoji code point");
    // The length test has already refused sequences, so this catches a selector, joiner, skin tone
    // or tag standing alone, as well as plain characters such as "A" (0x41).
    const bool notPicture = cp < 0xA9 || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0x200D ||
                            (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0000 && cp <= 0xE007F);
    if (notPicture) in.Fail(at, "\"" + emoji + "\" is not an emoji character");
    return emoji;
}

// Fields are read into locals in file order, so that the first bad field is the one reported.
Destination ReadDestination(const Reader& in, const json& value, const std::string& at) {
    // Arguments of a constructor call are evaluated in no fixed order, so reading the fields
    // inside the call could report a later one first.
    const json& o = in.Object(value, at, {"id", "displayName"});
    const auto id = in.Id<DestinationID>(in.Member(o, at, "id"), at + ".id", "destination");
    auto displayName = in.String(in.Member(o, at, "displayName"), at + ".displayName");
    return Destination(id, std::move(displayName));
}

Animal ReadAnimal(const Reader& in, const json& value, const std::string& at) {
    const json& o = in.Object(value, at,
                              {"id", "name", "description", "destination", "foods", "rarity",
                               "requiresCondition", "emoji", "picture"});
    const auto id = in.Id<AnimalID>(in.Member(o, at, "id"), at + ".id", "animal");
    auto name = in.String(in.Member(o, at, "name"), at + ".name");
    auto description = in.String(in.Member(o, at, "description"), at + ".description");
    const auto home =
        in.Id<DestinationID>(in.Member(o, at, "destination"), at + ".destination", "destination");
    auto foods = in.IdList<FoodID>(in.Member(o, at, "foods"), at + ".foods", "food");
    const auto rarity = in.Id<Rarity>(in.Member(o, at, "rarity"), at + ".rarity", "rarity");
    const bool conditional = in.Bool(in.Member(o, at, "requiresCondition"), at + ".requiresCondition");
    auto emoji = Emoji(in, o, at);
    auto picture = Optional(in, o, at, "picture");
    std::string why;
    // The picture is parsed only to find out whether it is valid; an empty result means it is not,
    // and the reason is then in the string passed along. The animal keeps the text itself. An
    // absent picture skips the test, because Animal falls back to its emoji.
    if (!picture.empty() && view::ParsePicture(picture, &why).empty()) in.Fail(at + ".picture", why);
    return Animal(id, std::move(name), std::move(description), home, std::move(foods), rarity, conditional,
                  std::move(emoji), std::move(picture));
}

// A price of 0 and an empty list of destinations are both accepted here.
Food ReadFood(const Reader& in, const json& value, const std::string& at) {
    const json& o = in.Object(value, at, {"id", "displayName", "price", "destinations", "emoji"});
    const auto id = in.Id<FoodID>(in.Member(o, at, "id"), at + ".id", "food");
    auto displayName = in.String(in.Member(o, at, "displayName"), at + ".displayName");
    const auto price = in.Amount(in.Member(o, at, "price"), at + ".price");
    auto sellers =
        in.IdList<DestinationID>(in.Member(o, at, "destinations"), at + ".destinations", "destination");
    auto emoji = Emoji(in, o, at);
    return Food(id, std::move(displayName), price, std::move(sellers), std::move(emoji));
}

// Unlike a food, a decoration belongs to exactly one destination, so a single identifier is read
// instead of a list.
Decoration ReadDecoration(const Reader& in, const json& value, const std::string& at) {
    const json& o = in.Object(value, at, {"id", "name", "price", "destination", "emoji"});
    const auto id = in.Id<DecorationID>(in.Member(o, at, "id"), at + ".id", "decoration");
    auto name = in.String(in.Member(o, at, "name"), at + ".name");
    const auto price = in.Amount(in.Member(o, at, "price"), at + ".price");
    const auto place =
        in.Id<DestinationID>(in.Member(o, at, "destination"), at + ".destination", "destination");
    auto emoji = Emoji(in, o, at);
    return Decoration(id, std::move(name), price, place, std::move(emoji));
}

Collection ReadCollection(const Reader& in, const json& value, const std::string& at) {
    const json& o = in.Object(value, at, {"id", "name", "animals", "reward"});
    const auto id = in.Id<CollectionID>(in.Member(o, at, "id"), at + ".id", "collection");
    auto name = in.String(in.Member(o, at, "name"), at + ".name");
    auto members = in.IdList<AnimalID>(in.Member(o, at, "animals"), at + ".animals", "animal");
    const std::string rewardAt = at + ".reward";
    const json& reward = in.Member(o, at, "reward");
    // Called for its checks alone. All three value keys are let through, whatever the type, so
    // that the loop further down can refuse a misplaced one with a message that names the reward
    // type.
    in.Object(reward, rewardAt, {"type", "coins", "incense", "destination"});
    const auto type =
        in.Id<CollectionRewardType>(in.Member(reward, rewardAt, "type"), rewardAt + ".type", "reward type");

    // Each reward type carries exactly its own value.
    const char* valueKey = type == CollectionRewardType::Coins     ? "coins"
                           : type == CollectionRewardType::Incense ? "incense"
                                                                   : "destination";
    // One side of the comparison is a string_view so that the characters are compared and not the
    // addresses of two literals. A Coins reward that also carries "incense" stops here, even if
    // its "coins" value is fine.
    for (const char* key : {"coins", "incense", "destination"}) {
        if (key != std::string_view(valueKey) && reward.contains(key)) {
            in.Fail(rewardAt,
                    std::string("key \"") + key + "\" does not belong to a " + ToString(type) + " reward");
        }
    }
    const json& rewardValue = in.Member(reward, rewardAt, valueKey);
    const std::string valueAt = rewardAt + "." + valueKey;
    // Only the value that matches the type is filled in below; the other two reach the Collection
    // as 0 or Null.
    int32_t coins = 0;
    IncenseType incense = IncenseType::Null;
    DestinationID area = DestinationID::Null;
    switch (type) {
    case CollectionRewardType::Coins:
        coins = in.Amount(rewardValue, valueAt);
        break;
    case CollectionRewardType::Incense:
        incense = in.Id<IncenseType>(rewardValue, valueAt, "incense");
        break;
    // Every type other than Coins and Incense is read as a destination, here and in the choice of
    // valueKey. A new reward type needs its own branch in both places, and its key in the two key
    // lists.
    default:
        area = in.Id<DestinationID>(rewardValue, valueAt, "destination");
        break;
    }

    return Collection(id, std::move(name), std::move(members), type, coins, incense, area);
}

// Templates stay as JSON: each is copied whole, and only its being an object with a string "name"
// is checked. Other keys pass through unexamined, and repeated names are not refused.
std::vector<json> ReadTemplates(const Reader& in, const json& document, const char* key) {
    std::vector<json> templates;
    const json& list = in.Array(in.Member(document, kTopLevel, key), key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!list[i].is_object())
            in.Fail(at, "expected an object, found " + std::string(list[i].type_name()));
        in.String(in.Member(list[i], at, "name"), at + ".name");
        templates.push_back(list[i]);
    }
    return templates;
}

} // namespace

DataAggregator LoadCatalogue(const nlohmann::json& document, const std::string& file) {
    const Reader in(file);
    // This only refuses extra keys. A list that is missing is refused when its turn comes to be
    // read, so each one must be present, though it may be empty.
    in.Object(document, kTopLevel,
              {"destinations", "animals", "foods", "decorations", "collections", "photographTemplates",
               "structureTemplates"});
    // Binds the Reader to a Read function, giving the two-argument form that Records calls. The
    // function is captured by copy because the parameter is gone when the inner lambda runs; the
    // Reader may be captured by reference, as it outlives every call.
    auto with = [&](auto read) {
        return [&, read](const json& v, const std::string& at) { return read(in, v, at); };
    };

    DataAggregator data;
    // The order of these reads decides which error is reported when several lists are faulty.
    data.Destinations =
        in.Records<Destination>(document, "destinations", "destination", with(ReadDestination));
    data.Animals = in.Records<Animal>(document, "animals", "animal", with(ReadAnimal));
    data.Foods = in.Records<Food>(document, "foods", "food", with(ReadFood));
    data.Decorations = in.Records<Decoration>(document, "decorations", "decoration", with(ReadDecoration));
    data.Collections = in.Records<Collection>(document, "collections", "collection", with(ReadCollection));
    data.PhotographTemplates = ReadTemplates(in, document, "photographTemplates");
    data.StructureTemplates = ReadTemplates(in, document, "structureTemplates");
    return data;
}

DataAggregator LoadCatalogue(const std::filesystem::path& file) {
    const std::string name = file.string();
    // The parsed document is a temporary that ends with this statement, so the catalogue must own
    // its data and not refer into it. The same name goes to the parser and the loader, so both
    // kinds of error point to the file alike.
    return LoadCatalogue(view::ParseContentJson(view::ReadContentFile(file), name), name);
}

} // namespace ww
