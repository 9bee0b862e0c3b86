#pragma once

// The game's classes as the save file declares them: names, members in order and their
// type information. The writer writes these records; the reader matches members by name.

#include "save/nrbf_graph.hpp"
#include "save/save_data.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace ww::nrbf::schema {

inline constexpr int32_t kGameLibraryId = 2;
inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kString = "System.String";

inline constexpr std::string_view kSaveData = "SaveData";
inline constexpr std::string_view kAnimalKnowledge = "AnimalKnowledge";
inline constexpr std::string_view kFoodStatus = "FoodStatus";
inline constexpr std::string_view kDecorationStatus = "DecorationStatus";
inline constexpr std::string_view kJob = "Job";
inline constexpr std::string_view kSetting = "Setting";
inline constexpr std::string_view kIncense = "Assets.Scripts.Classes.Incense";
inline constexpr std::string_view kPromoTimer = "Assets.Scripts.Classes.PromoTimer";
inline constexpr std::string_view kCollectionStatus = "Assets.Scripts.Classes.CollectionStatus";
inline constexpr std::string_view kIncenseType = "Assets.Scripts.Enums.IncenseType";
inline constexpr std::string_view kPromoType = "Assets.Scripts.Enums.PromoType";

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// Whether `cls` names a list of `element`, whatever library it names for it.
bool IsListClassOf(std::string_view cls, std::string_view element);

// What a reader takes of the values in a file: .NET's largest date-time (9999-12-31
// 23:59:59.9999999), and how far texts shared by reference may multiply the file when each use
// becomes a copy (charged with a string record's few bytes: type, id, a one-byte length).
inline constexpr int64_t kMaxTicks = 3155378975999999999;
inline constexpr std::size_t kTextGrowth = 4;
inline constexpr std::size_t kStringRecordBytes = 6;
// The text budget of a file of `bytes` bytes.
inline constexpr std::size_t TextBudget(std::size_t bytes) {
    return kTextGrowth * bytes + 65536;
}

// "System.Collections.Generic.List`1[[X, its library]]" for an element class X
// (System.String or one of the game's classes).
std::string ListClassName(std::string_view element);

// The storage field of an auto-property: "<X>k__BackingField".
std::string BackingField(std::string_view property);

// The file class of each saved record, and its member's name for a field: Incense and
// PromoTimer keep their fields in auto-properties.
constexpr std::string_view ClassOf(const SaveData*) {
    return kSaveData;
}
constexpr std::string_view ClassOf(const AnimalKnowledge*) {
    return kAnimalKnowledge;
}
constexpr std::string_view ClassOf(const FoodStatus*) {
    return kFoodStatus;
}
constexpr std::string_view ClassOf(const DecorationStatus*) {
    return kDecorationStatus;
}
constexpr std::string_view ClassOf(const Job*) {
    return kJob;
}
constexpr std::string_view ClassOf(const Setting*) {
    return kSetting;
}
constexpr std::string_view ClassOf(const Incense*) {
    return kIncense;
}
constexpr std::string_view ClassOf(const PromoTimer*) {
    return kPromoTimer;
}
constexpr std::string_view ClassOf(const CollectionStatus*) {
    return kCollectionStatus;
}
template <class T> constexpr std::string_view ClassName() {
    return ClassOf(static_cast<const T*>(nullptr));
}
// The field's own name needs no copy; only backing fields are spelled out.
template <class T> auto MemberName(std::string_view field) {
    if constexpr (std::is_same_v<T, Incense> || std::is_same_v<T, PromoTimer>)
        return BackingField(field);
    else
        return field;
}

// Member declarations of each kind the game's classes use.
MemberInfo PrimitiveMember(std::string name, PrimitiveType type);
MemberInfo TextMember(std::string name);
MemberInfo ListMember(std::string name, std::string_view element);
MemberInfo GameMember(std::string name, std::string_view cls);
ClassInfo GameClass(std::string_view name, std::vector<MemberInfo> members);

// Full class records, as written for the first object of each class.
const ClassInfo& Class(std::string_view name);
const ClassInfo& ListClass(std::string_view element);

} // namespace ww::nrbf::schema
