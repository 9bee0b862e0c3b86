#include "save/nrbf_save_schema.hpp"

#include <map>
#include <stdexcept>

namespace ww::nrbf::schema {
namespace {

MemberInfo Primitive(std::string name, PrimitiveType type) {
    return {std::move(name), BinaryType::Primitive, type, {}, 0};
}
MemberInfo Text(std::string name) {
    return {std::move(name), BinaryType::String, PrimitiveType::None, {}, 0};
}
MemberInfo ListOf(std::string name, std::string_view element) {
    return {std::move(name), BinaryType::SystemClass, PrimitiveType::None, ListClassName(element), 0};
}
MemberInfo Game(std::string name, std::string_view cls) {
    return {std::move(name), BinaryType::Class, PrimitiveType::None, std::string(cls), kGameLibraryId};
}

ClassInfo GameClass(std::string_view name, std::vector<MemberInfo> members) {
    return {std::string(name), kGameLibraryId, std::move(members)};
}

std::map<std::string, ClassInfo, std::less<>> MakeClasses() {
    using P = PrimitiveType;
    std::map<std::string, ClassInfo, std::less<>> c;
    auto add = [&](ClassInfo info) { c.emplace(info.name, std::move(info)); };
    add(GameClass(kSaveData,
                  {ListOf("UnlockedDestinationIDs", kString), Primitive("_wallet", P::Int32),
                   ListOf("AnimalKnowledges", kAnimalKnowledge), Text("LastDestinationID"),
                   ListOf("FoodsPlaced", kFoodStatus), ListOf("DecorationsPlaced", kDecorationStatus),
                   Primitive("LastLogin", P::DateTime), Game("Jobs", "Job[]"), ListOf("Settings", kSetting),
                   Primitive("IsNew", P::Boolean), ListOf("Incenses", kIncense),
                   ListOf("PromoTimers", kPromoTimer), ListOf("CollectionStatuses", kCollectionStatus)}));
    add(GameClass(kAnimalKnowledge, {Text("AnimalID"), ListOf("KnownFoodIDs", kString),
                                     Primitive("TimesEncountered", P::Int32)}));
    add(GameClass(kFoodStatus,
                  {Primitive("PlacementTime", P::DateTime), Text("FoodID"), Text("DestinationID")}));
    add(GameClass(kDecorationStatus, {Text("DecorationID"), Text("DestinationID"),
                                      Primitive("IsBought", P::Boolean), Primitive("IsPlaced", P::Boolean)}));
    add(GameClass(kJob, {Primitive("Reward", P::Int32), ListOf("TrophyAnimalIDs", kString), Text("JobText"),
                         Text("DestinationID")}));
    add(GameClass(kSetting, {Text("SettingID"), Primitive("IsActive", P::Boolean)}));
    add(GameClass(kIncense,
                  {Text(BackingField("DestinationID")), Primitive(BackingField("PlacementTime"), P::DateTime),
                   Game(BackingField("IncenseType"), kIncenseType)}));
    add(GameClass(kPromoTimer, {Primitive(BackingField("StartTime"), P::DateTime),
                                Game(BackingField("PromoType"), kPromoType)}));
    add(GameClass(kCollectionStatus, {Text("CollectionID"), Primitive("IsCompleted", P::Boolean)}));
    add(GameClass(kIncenseType, {Primitive("value__", P::Int32)}));
    add(GameClass(kPromoType, {Primitive("value__", P::Int32)}));
    return c;
}

ClassInfo MakeList(std::string_view element) {
    const bool text = element == kString;
    MemberInfo items{"_items", text ? BinaryType::StringArray : BinaryType::Class, PrimitiveType::None,
                     text ? std::string() : std::string(element) + "[]", text ? 0 : kGameLibraryId};
    return {ListClassName(element),
            std::nullopt,
            {std::move(items), Primitive("_size", PrimitiveType::Int32),
             Primitive("_version", PrimitiveType::Int32)}};
}

} // namespace

std::string ListClassName(std::string_view element) {
    return std::string(kListPrefix) + std::string(element) + ", " +
           std::string(element == kString ? kSystemLibrary : kGameLibrary) + "]]";
}

std::string BackingField(std::string_view property) {
    return "<" + std::string(property) + ">k__BackingField";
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
