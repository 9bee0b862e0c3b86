/*
 * Turns the type bytes of the binary format into readable text, keeping the number beside the
 * name. Each function indexes its own fixed table by the byte, and an empty entry marks a number
 * that has no name.
 */
#include "save/nrbf_records.hpp"

#include <array>
#include <string_view>

namespace ww::nrbf {

std::string RecordTypeName(uint8_t type) {
    // Position is the type number, so the blanks at 18 to 20 must stay to keep MethodCall at 21.
    static constexpr std::array<std::string_view, 23> kNames = {
        "SerializedStreamHeader",
        "ClassWithId",
        "SystemClassWithMembers",
        "ClassWithMembers",
        "SystemClassWithMembersAndTypes",
        "ClassWithMembersAndTypes",
        "BinaryObjectString",
        "BinaryArray",
        "MemberPrimitiveTyped",
        "MemberReference",
        "ObjectNull",
        "MessageEnd",
        "BinaryLibrary",
        "ObjectNullMultiple256",
        "ObjectNullMultiple",
        "ArraySinglePrimitive",
        "ArraySingleObject",
        "ArraySingleString",
        "",
        "",
        "",
        "MethodCall",
        "MethodReturn",
    };
    if (type < kNames.size() && !kNames[type].empty())
        return std::string(kNames[type]) + " (" + std::to_string(type) + ")";
    return "unknown record type " + std::to_string(type);
}

std::string PrimitiveTypeName(uint8_t type) {
    static constexpr std::array<std::string_view, 19> kNames = {
        "",      "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32",  "Int64",
        "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String",
    };
    // The size test must come first, as the byte can be up to 255: 8 gives "Int32 (8)", while 0, 4
    // and 19 get the unknown text.
    if (type < kNames.size() && !kNames[type].empty())
        return std::string(kNames[type]) + " (" + std::to_string(type) + ")";
    return "unknown primitive type " + std::to_string(type);
}

} // namespace ww::nrbf
