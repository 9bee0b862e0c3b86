#pragma once

// The pieces every record of the format is made of, read from untrusted bytes: numbers, counts,
// texts, array lengths and a class's member list. Each is checked against the bytes that remain
// before anything is allocated, and each refusal is a FormatError naming the offset and the
// reason. Both readers of the save file read through this, so they take and refuse the same.

#include "save/always_inline.hpp"
#include "save/nrbf_format_error.hpp"
#include "save/nrbf_graph.hpp"
#include "save/nrbf_limits.hpp"
#include "save/nrbf_records.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace ww::nrbf {

bool ValidUtf8(std::string_view s);

class Input {
public:
    Input(std::span<const uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes), maxArrayLength_(limits.maxArrayLength),
          slotBudget_(uint64_t(limits.arraySlotsPerByte) * bytes.size() + 1024) {}

    [[noreturn]] static void Fail(std::size_t at, const std::string& why) { throw FormatError(at, why); }

    [[noreturn]] static void Unsupported(std::size_t at, uint8_t type) {
        if (type == uint8_t(RecordType::SerializedStreamHeader))
            Fail(at, "a second serialization header inside the stream");
        Fail(at, "record type " + RecordTypeName(type) + " is not used by save files");
    }

    std::size_t Pos() const { return pos_; }
    std::size_t Size() const { return in_.size(); }
    std::size_t Remaining() const { return in_.size() - pos_; }

    WW_INLINE void Need(std::size_t n, const char* what) const {
        if (Remaining() < n) [[unlikely]]
            Short(n, what);
    }

    WW_INLINE uint8_t U8(const char* what) {
        Need(1, what);
        return in_[pos_++];
    }

    WW_INLINE uint64_t Le(int size, const char* what) {
        Need(std::size_t(size), what);
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, in_.data() + pos_, std::size_t(size));
        } else {
            for (int i = 0; i < size; ++i)
                v |= uint64_t(in_[pos_ + std::size_t(i)]) << (8 * i);
        }
        pos_ += std::size_t(size);
        return v;
    }

    WW_INLINE int32_t I32(const char* what) {
        return static_cast<int32_t>(static_cast<uint32_t>(Le(4, what)));
    }

    // A count the rest of the file must be able to hold at `unit` bytes per item.
    uint32_t Count(const char* what, std::size_t unit) {
        const std::size_t at = pos_;
        const int32_t n = I32(what);
        if (n < 0 || uint64_t(n) * unit > Remaining()) [[unlikely]]
            BadCount(at, what, n, Remaining());
        return uint32_t(n);
    }

    // The text as it stands in the input.
    WW_INLINE std::string_view Text(const char* what) {
        const std::size_t at = pos_;
        uint32_t length = 0;
        // Nearly every text is shorter than 128 bytes: its length is one byte.
        if (pos_ < in_.size() && in_[pos_] < 0x80) {
            length = in_[pos_++];
        } else {
            for (int shift = 0;; shift += 7) {
                const uint8_t b = U8(what);
                if (shift == 28 && (b & 0xF8) != 0)
                    Fail(at, std::string("the length of ") + what + " is out of range");
                length |= uint32_t(b & 0x7F) << shift;
                if (!(b & 0x80)) break;
            }
        }
        if (length > Remaining()) [[unlikely]]
            BadText(at, what, length, Remaining());
        const std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        if (!ShortAscii(length) && !ValidUtf8(s)) [[unlikely]]
            Fail(at, std::string(what) + " is not valid UTF-8");
        pos_ += length;
        return s;
    }

    // A text read before, again: its length and bytes at `at`.
    std::string_view TextAt(std::size_t at) const {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t b = in_[at++];
            length |= uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        return {reinterpret_cast<const char*>(in_.data() + at), length};
    }

    // The header's root and header ids, after checking its record type and version.
    void Header(int32_t& rootId, int32_t& headerId) {
        if (in_.empty()) Fail(0, "the file is empty");
        if (in_[0] != uint8_t(RecordType::SerializedStreamHeader))
            Fail(0, "the file does not begin with a serialization header (record type " +
                        std::to_string(in_[0]) + ")");
        pos_ = 1;
        rootId = I32("the serialization header");
        headerId = I32("the serialization header");
        const std::size_t at = pos_;
        const int32_t major = I32("the serialization header");
        const int32_t minor = I32("the serialization header");
        if (major != 1 || minor != 0)
            Fail(at, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }

    // An array's length, within one array's bound and, with every array before it, within what
    // a file of this size can hold.
    uint32_t ArrayLength() {
        const std::size_t at = pos_;
        const int32_t n = I32("an array length");
        if (n < 0 || uint32_t(n) > maxArrayLength_ || slotsUsed_ + uint32_t(n) > slotBudget_) [[unlikely]]
            BadArrayLength(at, n);
        slotsUsed_ += uint32_t(n);
        return uint32_t(n);
    }

    // A class record's members, after its id and name: their count, names, type kinds, and each
    // kind's details (member class names and libraries are checked and left in the file).
    // `room(count)` gives the place for them, each member as a default one.
    template <class Room> std::span<MemberRecord> Members(Room&& room) {
        // Each member takes at least a name length byte and a type byte.
        const uint32_t count = Count("the member count", 2);
        const std::span<MemberRecord> members = room(count);
        for (MemberRecord& m : members)
            m.name = Text("a member name");
        for (MemberRecord& m : members) {
            const std::size_t at = pos_;
            const uint8_t t = U8("the member types");
            if (t > uint8_t(BinaryType::PrimitiveArray))
                Fail(at, "member '" + std::string(m.name) + "' has unknown type kind " + std::to_string(t));
            m.type = BinaryType(t);
        }
        for (MemberRecord& m : members) {
            const std::size_t at = pos_;
            switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const uint8_t p = U8("a member's primitive type");
                if (PrimitiveSize(PrimitiveType(p)) == 0 && p != uint8_t(PrimitiveType::Char) &&
                    p != uint8_t(PrimitiveType::Decimal) && p != uint8_t(PrimitiveType::String))
                    Fail(at, "member '" + std::string(m.name) + "' has " + PrimitiveTypeName(p));
                m.primitive = PrimitiveType(p);
                break;
            }
            case BinaryType::SystemClass:
                Text("a member's class name");
                break;
            case BinaryType::Class:
                Text("a member's class name");
                I32("a member's library id");
                break;
            default:
                break;
            }
        }
        return members;
    }

    // A primitive member's value: its bytes, little-endian (for a Char its code point, for a
    // Decimal, written as text, 0: no saved field holds either).
    WW_INLINE uint64_t Primitive(const MemberRecord& m) {
        switch (PrimitiveSize(m.primitive)) {
        case 1:
            return U8("a member value");
        case 2:
            return Le(2, "a member value");
        case 4:
            return Le(4, "a member value");
        case 8:
            return Le(8, "a member value");
        default:
            if (!InArrays(m.primitive)) Unreadable(m);
            return VariablePrimitive(m.primitive, "a member value");
        }
    }

    // The primitive types a value or an array of values may have: all but String and Null.
    static bool InArrays(PrimitiveType type) {
        return PrimitiveSize(type) != 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
    }

    // One value of a primitive type that InArrays takes, as Primitive reads it.
    uint64_t PrimitiveValue(PrimitiveType type, const char* what);

    // Passes over `count` values of a primitive type that InArrays takes (the slots of an array
    // of numbers, which no saved field holds).
    void SkipPrimitives(PrimitiveType type, uint32_t count, const char* what);

    // The slots of an array of `rank` dimensions, after their lengths: within one array's bound
    // and the file's, as ArrayLength.
    uint32_t ArraySlots(int32_t rank);

private:
    // Whether the `length` bytes at the read position are a short text of plain ASCII, told from
    // a word or two: most texts of a save file are. False means "look closer".
    WW_INLINE bool ShortAscii(std::size_t length) const {
        if constexpr (std::endian::native != std::endian::little) return false;
        const auto word = [this](std::size_t at) {
            uint64_t w = 0;
            std::memcpy(&w, in_.data() + at, 8);
            return w;
        };
        uint64_t w = 0;
        if (length >= 8 && length <= 16)
            w = word(pos_) | word(pos_ + length - 8);
        else if (length < 8 && in_.size() - pos_ >= 8)
            w = word(pos_) & ((uint64_t(1) << (8 * length)) - 1);
        else
            return false;
        return (w & 0x8080808080808080u) == 0;
    }

    // A Char (its UTF-8 bytes) or a Decimal (its text).
    uint64_t VariablePrimitive(PrimitiveType type, const char* what);
    // One character's UTF-8 bytes: its code point, and in `units` how many UTF-16 units it is.
    uint32_t Utf8Character(const char* what, int& units);

    // The refusals, out of the way of the reading.
    [[noreturn]] void Short(std::size_t n, const char* what) const;
    [[noreturn]] void Unreadable(const MemberRecord& m) const;
    [[noreturn]] static void BadCount(std::size_t at, const char* what, int32_t n, std::size_t remaining);
    [[noreturn]] void BadArrayLength(std::size_t at, int32_t n) const;
    [[noreturn]] static void BadText(std::size_t at, const char* what, uint32_t length,
                                     std::size_t remaining);

    std::span<const uint8_t> in_;
    std::size_t pos_ = 0;
    uint32_t maxArrayLength_;
    uint64_t slotBudget_;
    uint64_t slotsUsed_ = 0;
};

} // namespace ww::nrbf
