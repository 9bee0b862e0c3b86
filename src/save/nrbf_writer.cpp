#include "save/nrbf_writer.hpp"

namespace ww::nrbf {

void RecordWriter::Le(uint64_t v, int size) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + std::size_t(size));
    for (int i = 0; i < size; ++i)
        bytes_[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

void RecordWriter::Text(std::string_view text) {
    auto n = uint32_t(text.size());
    do {
        const auto low = uint8_t(n & 0x7F);
        n >>= 7;
        bytes_.push_back(n ? (low | 0x80) : low);
    } while (n);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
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
    if (cls.libraryId) Int32(*cls.libraryId);
}

void RecordWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void RecordWriter::String(int32_t objectId, std::string_view text) {
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    Text(text);
}

void RecordWriter::Reference(int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

void RecordWriter::Nulls(uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Record(RecordType::ObjectNull);
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(uint8_t(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(int32_t(count));
    }
}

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
