/*
 * Appends each record to one growing buffer as a type byte followed by fixed-width numbers and
 * length-prefixed texts. Every write takes its room through Append, which calls Grow when the
 * zeroed space runs out, and must fill that room before the next Append, since growing can move
 * the buffer. Nothing here checks ids, counts or order, so Header has to come first, End last, and
 * an array's elements right after the record that opens it.
 */
#include "save/nrbf_writer.hpp"

#include <algorithm>
#include <cstring>

namespace ww::nrbf {

namespace {

// The length prefix of a text: 7 bits a byte, low bits first; returns its byte count.
int LengthPrefix(std::size_t size, uint8_t* out) {
    // The loop body runs at least once, so size 0 gives the single byte 0. A 32-bit size needs at
    // most 5 bytes, the room both callers provide. Size 300 gives 0xAC 0x02: its low 7 bits, 0x2C,
    // with the high bit set because more follow, then 2.
    int n = 0;
    auto rest = uint32_t(size);
    do {
        const auto low = uint8_t(rest & 0x7F);
        rest >>= 7;
        out[n++] = rest ? (low | 0x80) : low;
    } while (rest);
    return n;
}

// Returns the position just past the bytes written, so the next field can go there; the caller
// must already have room for `size` bytes.
uint8_t* PutLe(uint8_t* out, uint64_t v, int size) {
    for (int i = 0; i < size; ++i)
        out[i] = uint8_t(v >> (8 * i));
    return out + size;
}

} // namespace

void RecordWriter::Grow(std::size_t n) {
    // Within what was reserved, a chunk at a time; beyond it the vector's own doubling.
    constexpr std::size_t kChunk = 1024;
    // Append comes here only when fewer than n bytes are left, so this never shrinks the buffer.
    // With 4096 bytes reserved, nothing written and n = 5, the size becomes 1024; with nothing
    // reserved it becomes 5.
    bytes_.resize(std::max(size_ + n, std::min(bytes_.capacity(), bytes_.size() + kChunk)));
}

void RecordWriter::Text(std::string_view text) {
    uint8_t length[5];
    const int n = LengthPrefix(text.size(), length);
    uint8_t* out = Append(std::size_t(n) + text.size());
    std::memcpy(out, length, std::size_t(n));
    // An empty view may hold a null pointer, which memcpy must not be given even for 0 bytes.
    if (!text.empty()) std::memcpy(out + n, text.data(), text.size());
}

void RecordWriter::Header(int32_t rootId, int32_t headerId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);
    Int32(0);
}

void RecordWriter::Library(int32_t libraryId, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    Text(name);
}

void RecordWriter::ClassRecord(int32_t objectId, const ClassInfo& cls) {
    Record(cls.libraryId ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    Int32(objectId);
    Text(cls.name);
    Int32(int32_t(cls.members.size()));
    for (const MemberInfo& m : cls.members)
        Text(m.name);
    // The members are walked three times because the format groups them: all names, then all type
    // bytes, then the extra details of those types that have some. All three passes must keep the
    // same member order.
    for (const MemberInfo& m : cls.members)
        Byte(uint8_t(m.type));
    for (const MemberInfo& m : cls.members) {
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(uint8_t(m.primitive));
            break;
        case BinaryType::SystemClass:
            Text(m.className);
            break;
        case BinaryType::Class:
            Text(m.className);
            Int32(m.libraryId);
            break;
        default:
            break;
        }
    }
    // Must agree with the record type chosen at the top: a reader expects this id only after the
    // type for classes with a library.
    if (cls.libraryId) Int32(*cls.libraryId);
}

void RecordWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void RecordWriter::String(int32_t objectId, std::string_view text) {
    // The most written record: type, id, length and text in one piece.
    uint8_t length[5];
    const int n = LengthPrefix(text.size(), length);
    // The 5 is the type byte and the 4-byte id, so "abc" takes 5 + 1 + 3 = 9 bytes.
    uint8_t* out = Append(5 + std::size_t(n) + text.size());
    *out++ = uint8_t(RecordType::BinaryObjectString);
    out = PutLe(out, uint32_t(objectId), 4);
    std::memcpy(out, length, std::size_t(n));
    if (!text.empty()) std::memcpy(out + n, text.data(), text.size());
}

void RecordWriter::Reference(int32_t id) {
    uint8_t* out = Append(5);
    *out = uint8_t(RecordType::MemberReference);
    PutLe(out + 1, uint32_t(id), 4);
}

void RecordWriter::Nulls(uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Record(RecordType::ObjectNull);
    } else if (count < 256) {
        // 255 nulls fit this 2-byte record; a count of 256 would wrap to 0 in one byte, so it
        // takes the 5-byte form below.
        Record(RecordType::ObjectNullMultiple256);
        Byte(uint8_t(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(int32_t(count));
    }
}

// Only opens the array: the caller must follow it with records that fill exactly `length` slots,
// where a run written by Nulls fills as many slots as its count.
void RecordWriter::StringArray(int32_t objectId, int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(objectId);
    Int32(length);
}

void RecordWriter::ClassArray(int32_t objectId, int32_t length, std::string_view elementClass,
                              int32_t libraryId) {
    Record(RecordType::BinaryArray);
    Int32(objectId);
    Byte(uint8_t(BinaryArrayType::Single));
    Int32(1);
    Int32(length);
    Byte(uint8_t(BinaryType::Class));
    Text(elementClass);
    Int32(libraryId);
}

void RecordWriter::End() {
    Record(RecordType::MessageEnd);
}

} // namespace ww::nrbf
