/*
 * Describes the classes of a saved game as data: each class with its name, its library and its
 * members' types. Small helpers build one member or class at a time, and two tables are filled
 * from them, one for the game's own classes and one for lists, keyed by element. Class and
 * ListClass build their table on the first call and hand out references into it, which stay valid
 * because the table never changes afterwards.
 */
#include "save/nrbf_save_schema.hpp"

#include <map>
#include <stdexcept>

namespace ww::nrbf::schema {
namespace {

std::map<std::string, ClassInfo, std::less<>> MakeClasses() {
    using P = PrimitiveType;
    std::map<std::string, ClassInfo, std::less<>> c;
    // The key is copied before info is moved from, because the map's pair builds its first half
    // before its second. A repeated class name would be dropped silently, as emplace keeps the
    // entry already there.
    auto add = [&](ClassInfo info) { c.emplace(info.name, std::move(info)); };
    // Jobs is a plain array, so its member names the array class itself, while the other
    // collections are list objects wrapping an array.
    add(GameClass(kSaveData,
                  {ListMember("UnlockedDestinationIDs", kString), PrimitiveMember("_wallet", P::Int32),
                   ListMember("AnimalKnowledges", kAnimalKnowledge), TextMember("LastDestinationID"),
                   ListMember("FoodsPlaced", kFoodStatus), ListMember("DecorationsPlaced", kDecorationStatus),
                   PrimitiveMember("LastLogin", P::DateTime), GameMember("Jobs", "Job[]"),
                   ListMember("Settings", kSetting), PrimitiveMember("IsNew", P::Boolean),
                   ListMember("Incenses", kIncense), ListMember("PromoTimers", kPromoTimer),
                   ListMember("CollectionStatuses", kCollectionStatus)}));
    add(GameClass(kAnimalKnowledge, {TextMember("AnimalID"), ListMember("KnownFoodIDs", kString),
                                     PrimitiveMember("TimesEncountered", P::Int32)}));
    add(GameClass(kFoodStatus, {PrimitiveMember("PlacementTime", P::DateTime), TextMember("FoodID"),
                                TextMember("DestinationID")}));
    add(GameClass(kDecorationStatus,
                  {TextMember("DecorationID"), TextMember("DestinationID"),
                   PrimitiveMember("IsBought", P::Boolean), PrimitiveMember("IsPlaced", P::Boolean)}));
    add(GameClass(kJob, {PrimitiveMember("Reward", P::Int32), ListMember("TrophyAnimalIDs", kString),
                         TextMember("JobText"), TextMember("DestinationID")}));
    add(GameClass(kSetting, {TextMember("SettingID"), PrimitiveMember("IsActive", P::Boolean)}));
    add(GameClass(kIncense, {TextMember(BackingField("DestinationID")),
                             PrimitiveMember(BackingField("PlacementTime"), P::DateTime),
                             GameMember(BackingField("IncenseType"), kIncenseType)}));
    add(GameClass(kPromoTimer, {PrimitiveMember(BackingField("StartTime"), P::DateTime),
                                GameMember(BackingField("PromoType"), kPromoType)}));
    add(GameClass(kCollectionStatus,
                  {TextMember("CollectionID"), PrimitiveMember("IsCompleted", P::Boolean)}));
    // An enum is stored as an object with a single Int32 member, so it needs a class entry like a
    // record.
    add(GameClass(kIncenseType, {PrimitiveMember("value__", P::Int32)}));
    add(GameClass(kPromoType, {PrimitiveMember("value__", P::Int32)}));
    return c;
}

ClassInfo MakeList(std::string_view element) {
    const bool text = element == kString;
    // Text storage is a string array, which carries neither class name nor library; storage for
    // records names the element's array class and the game's library.
    MemberInfo items{"_items", text ? BinaryType::StringArray : BinaryType::Class, PrimitiveType::None,
                     text ? std::string() : std::string(element) + "[]", text ? 0 : kGameLibraryId};
    // The list class has no library id of its own: the element's library appears only inside the
    // class name.
    return {ListClassName(element),
            std::nullopt,
            {std::move(items), PrimitiveMember("_size", PrimitiveType::Int32),
             PrimitiveMember("_version", PrimitiveType::Int32)}};
}

} // namespace

MemberInfo PrimitiveMember(std::string name, PrimitiveType type) {
    return {std::move(name), BinaryType::Primitive, type, {}, 0};
}
MemberInfo TextMember(std::string name) {
    return {std::move(name), BinaryType::String, PrimitiveType::None, {}, 0};
}
MemberInfo ListMember(std::string name, std::string_view element) {
    return {std::move(name), BinaryType::SystemClass, PrimitiveType::None, ListClassName(element), 0};
}
MemberInfo GameMember(std::string name, std::string_view cls) {
    return {std::move(name), BinaryType::Class, PrimitiveType::None, std::string(cls), kGameLibraryId};
}
ClassInfo GameClass(std::string_view name, std::vector<MemberInfo> members) {
    return {std::string(name), kGameLibraryId, std::move(members)};
}

// Appended piece by piece: GCC 12 at -O3 warns falsely about "a" + std::string(b).
std::string ListClassName(std::string_view element) {
    std::string name(kListPrefix);
    name.append(element).append(", ").append(element == kString ? kSystemLibrary : kGameLibrary).append("]]");
    return name;
}

// Compares only up to the comma after the element, so the library text behind it may differ. The
// comma keeps a name from matching a longer one: after the prefix, "Job, ..." is a list of Job,
// but "JobText, ..." is not.
bool IsListClassOf(std::string_view cls, std::string_view element) {
    if (!cls.starts_with(kListPrefix)) return false;
    cls.remove_prefix(kListPrefix.size());
    return cls.starts_with(element) && cls.size() > element.size() && cls[element.size()] == ',';
}

// The name under which a C# auto-property's hidden field is serialized: PlacementTime becomes
// <PlacementTime>k__BackingField.
std::string BackingField(std::string_view property) {
    std::string name("<");
    name.append(property).append(">k__BackingField");
    return name;
}

const ClassInfo& Class(std::string_view name) {
    static const auto classes = MakeClasses();
    const auto it = classes.find(name);
    if (it == classes.end()) throw std::logic_error("no save file class " + std::string(name));
    return it->second;
}

const ClassInfo& ListClass(std::string_view element) {
    static const auto lists = [] {
        std::map<std::string, ClassInfo, std::less<>> m;
        // Job is absent because jobs are kept in an array, so ListClass(kJob) throws. A new
        // element type used with ListMember needs an entry here before ListClass can find it.
        for (std::string_view e : {kString, kAnimalKnowledge, kFoodStatus, kDecorationStatus, kSetting,
                                   kIncense, kPromoTimer, kCollectionStatus})
            m.emplace(std::string(e), MakeList(e));
        return m;
    }();
    const auto it = lists.find(element);
    if (it == lists.end()) throw std::logic_error("no save file list of " + std::string(element));
    return it->second;
}

} // namespace ww::nrbf::schema
