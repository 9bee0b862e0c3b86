#pragma once

// Writes the records of a binary-format stream, one call per record, little-endian.
// It knows nothing of object graphs: the caller numbers objects and orders records.

#include "save/nrbf_graph.hpp"
#include "save/nrbf_records.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ww::nrbf {

class RecordWriter {
public:
    void Header(int32_t rootId, int32_t headerId = -1);
    void Library(int32_t libraryId, std::string_view name);
    // ClassWithMembersAndTypes when the class has a library, SystemClassWithMembersAndTypes when not.
    void ClassRecord(int32_t objectId, const ClassInfo& cls);
    void ClassWithId(int32_t objectId, int32_t metadataId);
    void String(int32_t objectId, std::string_view text);
    void Reference(int32_t id);
    // One ObjectNull, or the shortest record for a run of nulls; nothing for 0.
    void Nulls(uint32_t count);
    void StringArray(int32_t objectId, int32_t length);
    void ClassArray(int32_t objectId, int32_t length, std::string_view elementClass, int32_t libraryId);
    void End();

    void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }

    void Int32(int32_t v) { Le(uint32_t(v), 4); }
    void Boolean(bool v) { Byte(v ? 1 : 0); }
    void DateTime(uint64_t raw) { Le(raw, 8); }
    void Byte(uint8_t v) { *Append(1) = v; }
    void Text(std::string_view text); // length-prefixed

    std::span<const uint8_t> bytes() const { return {bytes_.data(), size_}; }
    std::vector<uint8_t> Take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

private:
    void Record(RecordType type) { Byte(uint8_t(type)); }
    // `n` more bytes at the end, to be filled: a bounds check and a bump; the buffer is
    // zeroed a chunk at a time as it fills, not per field.
    uint8_t* Append(std::size_t n) {
        if (bytes_.size() - size_ < n) Grow(n);
        uint8_t* out = bytes_.data() + size_;
        size_ += n;
        return out;
    }
    void Grow(std::size_t n);
    void Le(uint64_t v, int size) {
        uint8_t* out = Append(std::size_t(size));
        for (int i = 0; i < size; ++i)
            out[i] = uint8_t(v >> (8 * i));
    }

    // The first `size_` bytes are written, the rest zeroed ahead.
    std::vector<uint8_t> bytes_;
    std::size_t size_ = 0;
};

} // namespace ww::nrbf
