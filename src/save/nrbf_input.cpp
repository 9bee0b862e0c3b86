/*
 * Checks UTF-8, reads the primitive values whose width is not fixed, passes over arrays of
 * numbers, sizes arrays of several dimensions and words the refusals. The reading functions share
 * one position, pos_, and check what they need against the bytes that remain before moving past
 * it. Array lengths also draw on slotsUsed_, a total that runs through the whole file. The refusal
 * functions do not return: they throw through Fail, so the code after a failed test may rely on
 * it.
 */
#include "save/nrbf_input.hpp"

namespace ww::nrbf {

bool ValidUtf8(std::string_view s) {
    // Indexed by the number of continuation bytes: the smallest code point that needs that many.
    // C0 80 decodes to 0, below 0x80, so it is refused as overlong.
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Names and identifiers are plain ASCII: all bytes at once, in words, the last word (or
    // the two halves of a short text) read overlapping what came before.
    const auto word = [&s](std::size_t at) {
        uint64_t w = 0;
        std::memcpy(&w, s.data() + at, 8);
        return w;
    };
    const std::size_t n = s.size();
    uint64_t high = 0;
    if (n >= 8) {
        uint64_t a = 0, b = 0, c = 0, d = 0;
        std::size_t at = 0;
        for (; n - at >= 32; at += 32)
            a |= word(at), b |= word(at + 8), c |= word(at + 16), d |= word(at + 24);
        // Stops with at most eight bytes left, which the word at n - 8 covers. For 45 bytes: one
        // block of 32, the word at 32, then the word at 37, which reads three bytes again.
        for (; n - at > 8; at += 8)
            a |= word(at);
        high = a | b | c | d | word(n - 8);
    } else if (n >= 4) {
        uint32_t x = 0, y = 0;
        std::memcpy(&x, s.data(), 4);
        std::memcpy(&y, s.data() + n - 4, 4);
        high = x | y;
    } else if (n > 0) {
        // One to three bytes: first, middle and last take in all of them, some twice.
        high = uint64_t(static_cast<unsigned char>(s[0]) | static_cast<unsigned char>(s[n / 2]) |
                        static_cast<unsigned char>(s[n - 1]));
    }
    if ((high & 0x8080808080808080u) == 0) return true;
    std::size_t i = 0;
    while (i < s.size()) {
        // ASCII runs between other characters: eight bytes at a time.
        uint64_t eight = 0;
        if (s.size() - i >= 8 && (std::memcpy(&eight, s.data() + i, 8), (eight & 0x8080808080808080u) == 0)) {
            i += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t more = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            more = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (s.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not text.
        if (cp < kSmallest[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

uint32_t Input::Utf8Character(const char* what, int& units) {
    const std::size_t at = pos_;
    const uint8_t lead = U8(what);
    // Only a guess from the lead byte: a stray continuation byte such as 0x85 counts as two here,
    // and ValidUtf8 then refuses it.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Need(length - 1, what);
    const std::string_view bytes(reinterpret_cast<const char*>(in_.data() + at), length);
    if (!ValidUtf8(bytes)) Fail(at, std::string(what) + " is not valid UTF-8");
    pos_ = at + length;
    // Keeps the lead byte's share of the code point: 0x7F >> 2 is 0x1F for two bytes, 0x7F >> 4 is
    // 0x07 for four.
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (uint8_t(bytes[k]) & 0x3F);
    units = length == 4 ? 2 : 1;
    return cp;
}

// Takes any type but Decimal for a Char, so callers rule out the rest first, with InArrays.
uint64_t Input::VariablePrimitive(PrimitiveType type, const char* what) {
    if (type == PrimitiveType::Decimal) {
        Text(what);
        return 0;
    }
    const std::size_t at = pos_;
    int units = 0;
    const uint32_t cp = Utf8Character(what, units);
    if (units != 1) Fail(at, std::string(what) + " of Char is more than one character");
    return cp;
}

uint64_t Input::PrimitiveValue(PrimitiveType type, const char* what) {
    const int size = PrimitiveSize(type);
    return size != 0 ? Le(size, what) : VariablePrimitive(type, what);
}

void Input::SkipPrimitives(PrimitiveType type, uint32_t count, const char* what) {
    if (const int size = PrimitiveSize(type)) {
        Need(std::size_t(count) * std::size_t(size), what);
        pos_ += std::size_t(count) * std::size_t(size);
        return;
    }
    if (type == PrimitiveType::Decimal) {
        for (uint32_t i = 0; i < count; ++i)
            Text(what);
        return;
    }
    // Characters are written as UTF-8 and counted in UTF-16 units, so one may count two.
    for (uint32_t units = 0; units < count;) {
        const std::size_t at = pos_;
        int n = 0;
        Utf8Character(what, n);
        units += uint32_t(n);
        // With count 3, a one-unit character and a two-unit one fit exactly; with count 2 the
        // second overruns and is refused.
        if (units > count) Fail(at, std::string(what) + " ends inside a character");
    }
}

uint32_t Input::ArraySlots(int32_t rank) {
    if (rank == 1) return ArrayLength();
    const std::size_t first = pos_;
    uint64_t slots = 1;
    for (int32_t d = 0; d < rank; ++d) {
        const std::size_t at = pos_;
        const int32_t n = I32("an array length");
        if (n < 0) BadArrayLength(at, n);
        // The bound is tested after each factor, so the product so far fits 32 bits and the next,
        // with n below 2^31, cannot overflow 64. A length of 0 makes the product 0, but the later
        // lengths are still read.
        slots *= uint64_t(n);
        if (slots > maxArrayLength_)
            Fail(at, "an array of " + std::to_string(slots) + " slots is more than " +
                         std::to_string(maxArrayLength_));
    }
    if (slotsUsed_ + slots > slotBudget_) BadArrayLength(first, int32_t(slots));
    slotsUsed_ += slots;
    return uint32_t(slots);
}

void Input::Short(std::size_t n, const char* what) const {
    Fail(pos_, std::string("the file ends inside ") + what + " (" + std::to_string(n) + " bytes needed, " +
                   std::to_string(Remaining()) + " left)");
}

// Members accepts String as a declared primitive type, so a class may name such a member; the
// refusal comes when its value is due.
void Input::Unreadable(const MemberRecord& m) const {
    Fail(pos_, "member '" + std::string(m.name) + "' of " + PrimitiveTypeName(uint8_t(m.primitive)) +
                   " cannot be read from a save file");
}

void Input::BadCount(std::size_t at, const char* what, int32_t n, std::size_t remaining) {
    if (n < 0) Fail(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
    Fail(at, std::string(what) + " of " + std::to_string(n) + " cannot fit in the " +
                 std::to_string(remaining) + " bytes that follow");
}

void Input::BadText(std::size_t at, const char* what, uint32_t length, std::size_t remaining) {
    Fail(at, std::string(what) + " of " + std::to_string(length) + " bytes but only " +
                 std::to_string(remaining) + " remain");
}

void Input::BadArrayLength(std::size_t at, int32_t n) const {
    // Negative goes first, since the cast in the next test would turn it into a huge length. Past
    // both tests only the budget can have failed, and slotsUsed_ does not yet include this array.
    if (n < 0) Fail(at, "array length " + std::to_string(n) + " is negative");
    if (uint32_t(n) > maxArrayLength_)
        Fail(at, "array length " + std::to_string(n) + " is more than " + std::to_string(maxArrayLength_));
    Fail(at, "the arrays hold more slots (" + std::to_string(slotsUsed_ + uint32_t(n)) + ") than a file of " +
                 std::to_string(in_.size()) + " bytes can");
}

} // namespace ww::nrbf
