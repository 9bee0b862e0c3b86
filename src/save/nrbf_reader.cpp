/*
 * Turns the bytes of a serialized stream into a Graph in one forward pass. ReadGraph makes a
 * Reader whose Run checks the header, then takes records one by one until MessageEnd; ReadObject
 * and ReadValueRecord call one another to follow objects written inside others. These methods
 * share the position, the growing graph and a scratch stack, so fields must be read in file order.
 * While the value store grows, an object's values are known by index range; Finish turns the
 * ranges into spans and checks the references, so it has to run before the graph is handed out.
 */
#include "save/nrbf_reader.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace ww::nrbf {
namespace {

// Whether the bytes are well-formed UTF-8; empty text is. A first pass ORs everything together and
// settles pure ASCII without decoding; otherwise a second pass decodes from the start.
bool ValidUtf8(std::string_view s) {
    // Least code point that needs 1, 2 or 3 continuation bytes, indexed by that number. C0 80
    // decodes to 0 with one continuation byte, and 0 is below 0x80, so it is refused.
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Names and identifiers are plain ASCII: all bytes at once, eight by eight.
    uint64_t high = 0;
    std::size_t at = 0;
    for (; s.size() - at >= 8; at += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, s.data() + at, 8);
        // A set top bit in any byte survives the OR, and the mask tests the eight top bits alike,
        // so the machine's byte order does not matter.
        high |= eight;
    }
    for (; at < s.size(); ++at)
        high |= static_cast<unsigned char>(s[at]);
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
        // The lead byte's high bits give the number of bytes that follow, its low bits begin the
        // code point. A continuation byte (80 to BF) or F8 and above in this place fits no pattern
        // and is refused.
        if ((c & 0xE0) == 0xC0) {
            more = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its followers must be present: with E2 as the second to last byte, 2
        // bytes are left and `more` is 2, so the text is refused before the loop reads past its
        // end.
        if (s.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Six bits come from each follower: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not text.
        if (cp < kSmallest[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

// Good for one stream: Run moves the graph out at the end, and the position is not rewound.
class Reader {
public:
    // With the default 8 slots per byte, a 1000-byte file may declare 8 * 1000 + 1024 = 9024 array
    // slots in total.
    Reader(std::span<const uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes), limits_(limits), slotBudget_(uint64_t(limits.arraySlotsPerByte) * bytes.size() + 1024) {
    }

    Graph Run() {
        CheckFileSize(in_.size(), limits_.maxInputBytes);
        ReadHeader();
        // Every id the game gives out stands for a record of some sixty bytes, so its ids stay
        // well below a sixteenth of the file's size; larger ones are still found, only more
        // slowly. A larger table costs more to clear than it saves.
        g_.index.Reserve(uint32_t(std::min<std::size_t>(in_.size() / 16 + 64, 1u << 16)));
        // About one value per seven bytes and one object per 25 in the game's files; beyond a
        // mebibyte the stores just grow.
        const std::size_t expected = std::min<std::size_t>(in_.size(), 1u << 20);
        g_.values.reserve(expected / 6);
        ranges_.reserve(expected / 24);
        g_.objects.reserve(expected / 24);
        scratch_.reserve(64);
        while (true) {
            // Taken before the type byte, so object offsets and messages point to the start of the
            // record.
            const std::size_t at = pos_;
            const uint8_t type = U8("a record type");
            switch (static_cast<RecordType>(type)) {
            case RecordType::MessageEnd:
                // Must come before the move: it fills the spans and may still refuse the file.
                // Moving a vector hands over its buffer, so the spans stay valid in the returned
                // graph. Bytes after MessageEnd are not read.
                Finish();
                return std::move(g_);
            case RecordType::BinaryLibrary:
                ReadLibrary(at);
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray:
                // An object at the top level starts at depth 0. Its returned id is dropped, as no
                // member holds it here; it is reached by a reference or as the root.
                ReadObject(static_cast<RecordType>(type), at, 0);
                break;
            case RecordType::MemberReference:
            case RecordType::ObjectNull:
            case RecordType::ObjectNullMultiple:
            case RecordType::ObjectNullMultiple256:
                Fail(at, "a " + RecordTypeName(type) + " record outside any object");
            default:
                Unsupported(at, type);
            }
        }
    }

private:
    [[noreturn]] static void Fail(std::size_t at, const std::string& why) { throw FormatError(at, why); }

    [[noreturn]] static void Unsupported(std::size_t at, uint8_t type) {
        if (type == uint8_t(RecordType::SerializedStreamHeader))
            Fail(at, "a second serialization header inside the stream");
        Fail(at, "record type " + RecordTypeName(type) + " is not used by save files");
    }

    // Needs pos_ <= in_.size(), or the subtraction would wrap to a huge number. That holds because
    // pos_ moves forward only after a check that the bytes are there.
    std::size_t Remaining() const { return in_.size() - pos_; }

    void Need(std::size_t n, const char* what) {
        if (Remaining() < n)
            Fail(pos_, std::string("the file ends inside ") + what + " (" + std::to_string(n) +
                           " bytes needed, " + std::to_string(Remaining()) + " left)");
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return in_[pos_++];
    }

    // Reads `size` bytes, at most 8, as an unsigned little-endian number: an Int16 of -1 gives
    // 0xFFFF, and the sign is left to whoever knows the type.
    uint64_t Le(int size, const char* what) {
        Need(std::size_t(size), what);
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // The copied bytes land in the low end of the zeroed v. The other branch builds the
            // same value by shifts: 2A 01 gives 0x2A | 0x01 << 8 = 298.
            std::memcpy(&v, in_.data() + pos_, std::size_t(size));
        } else {
            for (int i = 0; i < size; ++i)
                v |= uint64_t(in_[pos_ + std::size_t(i)]) << (8 * i);
        }
        pos_ += std::size_t(size);
        return v;
    }

    int32_t I32(const char* what) { return static_cast<int32_t>(static_cast<uint32_t>(Le(4, what))); }

    // A count the rest of the file must be able to hold at `unit` bytes per item.
    uint32_t Count(const char* what, std::size_t unit) {
        const std::size_t at = pos_;
        const int32_t n = I32(what);
        if (n < 0) Fail(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
        // Checked before the caller allocates: with a unit of 2, a count of 10 needs 20 bytes
        // left. The product is taken in 64 bits so that a large count cannot wrap past the test.
        if (uint64_t(n) * unit > Remaining())
            Fail(at, std::string(what) + " of " + std::to_string(n) + " cannot fit in the " +
                         std::to_string(Remaining()) + " bytes that follow");
        return uint32_t(n);
    }

    // The text as it stands in the input, which the graph keeps referring to.
    std::string_view Text(const char* what) {
        const std::size_t at = pos_;
        uint32_t length = 0;
        // Nearly every text is shorter than 128 bytes: its length is one byte.
        if (pos_ < in_.size() && in_[pos_] < 0x80) {
            length = in_[pos_++];
        } else {
            // Seven bits per byte, low bits first: AC 02 is 0x2C | 2 << 7 = 300. The end of the
            // input also leads here, and U8 reports it.
            for (int shift = 0;; shift += 7) {
                const uint8_t b = U8(what);
                // The fifth byte may add just three bits, which keeps the length under 2^31. The
                // mask also covers the continuation bit, so the loop cannot go on to a sixth byte
                // and shift beyond 32 bits.
                if (shift == 28 && (b & 0xF8) != 0)
                    Fail(at, std::string("the length of ") + what + " is out of range");
                length |= uint32_t(b & 0x7F) << shift;
                if (!(b & 0x80)) break;
            }
        }
        if (length > Remaining())
            Fail(at, std::string(what) + " of " + std::to_string(length) + " bytes but only " +
                         std::to_string(Remaining()) + " remain");
        const std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        if (!ValidUtf8(s)) Fail(at, std::string(what) + " is not valid UTF-8");
        pos_ += length;
        return s;
    }

    void ReadHeader() {
        if (in_.empty()) Fail(0, "the file is empty");
        if (in_[0] != uint8_t(RecordType::SerializedStreamHeader))
            Fail(0, "the file does not begin with a serialization header (record type " +
                        std::to_string(in_[0]) + ")");
        // Skips the type byte checked above, so the root id begins at offset 1, the place Finish
        // reports when the root is missing. The object itself comes later in the stream and cannot
        // be looked up yet.
        pos_ = 1;
        g_.rootId = I32("the serialization header");
        g_.headerId = I32("the serialization header");
        const std::size_t at = pos_;
        const int32_t major = I32("the serialization header");
        const int32_t minor = I32("the serialization header");
        if (major != 1 || minor != 0)
            Fail(at, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }

    void ReadLibrary(std::size_t at) {
        const int32_t id = I32("a BinaryLibrary record");
        std::string name(Text("a library name"));
        // emplace does not replace an existing entry; its false result marks a repeated id.
        if (!g_.libraries.emplace(id, std::move(name)).second)
            Fail(at, "library id " + std::to_string(id) + " is declared twice");
    }

    // Registers an object and returns its slot. Must be called before the object's contents are
    // read, so that a ClassWithId nested in them can already find the class it declares. Callers
    // keep the slot, not a pointer, since nested objects may make the vector reallocate.
    uint32_t AddObject(Object&& object) {
        if (object.id == 0) Fail(object.offset, "object id 0 is not a valid id");
        if (g_.objects.size() >= limits_.maxObjects)
            Fail(object.offset, "more than " + std::to_string(limits_.maxObjects) + " objects");
        const auto slot = uint32_t(g_.objects.size());
        if (const uint32_t earlier = g_.index.Insert(object.id, slot); earlier != ObjectIndex::kNone)
            Fail(object.offset, "object id " + std::to_string(object.id) +
                                    " is used twice (first at offset " +
                                    std::to_string(g_.objects[earlier].offset) + ")");
        g_.objects.push_back(std::move(object));
        // An empty range for now, so that ranges_ and g_.objects stay the same length and share
        // slots. ReadMembers and ReadEntries overwrite it; for a string it stays empty.
        ranges_.emplace_back(0, 0);
        return slot;
    }

    uint32_t ArrayLength() {
        const std::size_t at = pos_;
        const int32_t n = I32("an array length");
        if (n < 0) Fail(at, "array length " + std::to_string(n) + " is negative");
        if (uint32_t(n) > limits_.maxArrayLength)
            Fail(at, "array length " + std::to_string(n) + " is more than " +
                         std::to_string(limits_.maxArrayLength));
        // Charged as declared, before the entries are read, and summed over the file: with 9024
        // slots allowed, an array of 9000 passes and a next one of 100 makes 9100 and is refused.
        slotsUsed_ += uint32_t(n);
        if (slotsUsed_ > slotBudget_)
            Fail(at, "the arrays hold more slots (" + std::to_string(slotsUsed_) + ") than a file of " +
                         std::to_string(in_.size()) + " bytes can");
        return uint32_t(n);
    }

    // Reads a class declaration and, through `id`, the id of the object that carries it. The file
    // lists the member names first, then their type kinds, then the details of those kinds that
    // have some, hence three passes over the members; merging them would misread the stream.
    ClassRecord ReadClassRecord(bool withLibrary, int32_t& id) {
        id = I32("a class record");
        ClassRecord c;
        c.name = std::string(Text("a class name"));
        // Each member takes at least a name length byte and a type byte.
        const uint32_t count = Count("the member count", 2);
        c.members.resize(count);
        for (MemberRecord& m : c.members)
            m.name = Text("a member name");
        for (MemberRecord& m : c.members) {
            const std::size_t at = pos_;
            const uint8_t t = U8("the member types");
            if (t > uint8_t(BinaryType::PrimitiveArray))
                Fail(at, "member '" + std::string(m.name) + "' has unknown type kind " + std::to_string(t));
            m.type = BinaryType(t);
        }
        for (MemberRecord& m : c.members) {
            const std::size_t at = pos_;
            switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const uint8_t p = U8("a member's primitive type");
                // Char, Decimal and String have no fixed size but may be declared, for example as
                // the element type of a primitive array. ReadPrimitive refuses a value of these
                // types.
                if (PrimitiveSize(PrimitiveType(p)) == 0 && p != uint8_t(PrimitiveType::Char) &&
                    p != uint8_t(PrimitiveType::Decimal) && p != uint8_t(PrimitiveType::String))
                    Fail(at, "member '" + std::string(m.name) + "' has " + PrimitiveTypeName(p));
                m.primitive = PrimitiveType(p);
                break;
            }
            case BinaryType::SystemClass:
                // The result is unused, but the call must stay: it checks the text and moves past
                // it.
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
        if (withLibrary) {
            const std::size_t at = pos_;
            const int32_t library = I32("a class record's library id");
            if (!g_.libraries.contains(library))
                Fail(at, "class '" + c.name + "' names library " + std::to_string(library) +
                             ", which is not declared before it");
            c.libraryId = library;
        }
        return c;
    }

    // A primitive member is bare bytes with no record type before them, so its width comes from
    // the declaration: 4 for an Int32, 1 for a Boolean.
    Value ReadPrimitive(const MemberRecord& m) {
        const std::size_t at = pos_;
        const int size = PrimitiveSize(m.primitive);
        if (size == 0)
            Fail(at, "member '" + std::string(m.name) + "' of " + PrimitiveTypeName(uint8_t(m.primitive)) +
                         " cannot be read from a save file");
        return Value{Le(size, "a member value"), uint32_t(at), Value::Kind::Primitive, m.primitive};
    }

    // The record that stands for a member or an array entry. `room` is how many array
    // slots are left for a run of nulls (0 outside arrays).
    Value ReadValueRecord(int depth, bool inArray, uint32_t room) {
        // Goes round again just after a library declaration, which fills no slot; the other
        // records return a value or throw.
        while (true) {
            const std::size_t at = pos_;
            const uint8_t type = U8("a member value");
            switch (static_cast<RecordType>(type)) {
            case RecordType::ObjectNull:
                return Value{0, uint32_t(at), Value::Kind::Null};
            case RecordType::MemberReference: {
                const int32_t id = I32("a MemberReference record");
                if (id == 0) Fail(at, "reference to object id 0");
                // Cast through uint32_t so that a negative id is not sign-extended: -5 is held as
                // 0xFFFFFFFB, and Value::Id turns it back into -5. The object may come later in
                // the file, so whether it exists is left to Finish.
                return Value{uint64_t(uint32_t(id)), uint32_t(at), Value::Kind::Reference};
            }
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray)
                    Fail(at, "a " + RecordTypeName(type) + " record where a member value is expected");
                const int64_t n = type == uint8_t(RecordType::ObjectNullMultiple256)
                                      ? int64_t(U8("an ObjectNullMultiple256 record"))
                                      : int64_t(I32("an ObjectNullMultiple record"));
                if (n <= 0) Fail(at, "a run of " + std::to_string(n) + " nulls");
                // Keeps ReadEntries from counting past the array's length: with 5 slots left, a
                // run of 5 ends the array and a run of 6 is refused.
                if (n > int64_t(room))
                    Fail(at, "a run of " + std::to_string(n) + " nulls overruns the " + std::to_string(room) +
                                 " slots left in the array");
                return Value{uint64_t(n), uint32_t(at), Value::Kind::NullRun};
            }
            case RecordType::BinaryLibrary:
                // A library may be declared just before the first object that needs it.
                ReadLibrary(at);
                continue;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray: {
                // An object written in place becomes the same kind of value as a MemberReference
                // to it, with the offset of the object's own record.
                const int32_t id = ReadObject(static_cast<RecordType>(type), at, depth);
                return Value{uint64_t(uint32_t(id)), uint32_t(at), Value::Kind::Reference};
            }
            case RecordType::MessageEnd:
                Fail(at, "MessageEnd where a member value is expected");
            default:
                Unsupported(at, type);
            }
        }
    }

    // An array's values are gathered on a stack, above those of the objects it is nested in,
    // then moved to the graph's store in one piece.
    void KeepValues(uint32_t slot, std::size_t mark) {
        // Nested arrays have already taken their values off the stack, so what lies above `mark`
        // is this array's. With 3 values of an outer array below and 2 of this one, mark is 3 and
        // the stack returns to 3. The range is noted before the insert, while the store's size is
        // still the start.
        ranges_[slot] = {g_.values.size(), scratch_.size() - mark};
        g_.values.insert(g_.values.end(), scratch_.begin() + std::ptrdiff_t(mark), scratch_.end());
        scratch_.resize(mark);
    }

    // A class has one value per member, so its place in the store is known before its
    // members are read; objects nested in them go after it.
    void ReadMembers(uint32_t slot, const ClassRecord& c, int depth) {
        const std::size_t first = g_.values.size();
        // With 10 values stored and 3 members, this object gets places 10 to 12 and a class
        // instance nested in it starts at 13 or later.
        g_.values.resize(first + c.members.size());
        ranges_[slot] = {first, c.members.size()};
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            const MemberRecord& m = c.members[i];
            const Value v =
                m.type == BinaryType::Primitive ? ReadPrimitive(m) : ReadValueRecord(depth + 1, false, 0);
            // Stored by index, not through a reference taken before the read: a nested object may
            // grow the store and move it. `c` stays valid meanwhile, because push_back on a deque
            // does not move its elements.
            g_.values[first + i] = v;
        }
    }

    void ReadEntries(uint32_t slot, uint32_t length, int depth) {
        const std::size_t mark = scratch_.size();
        // Counts slots, not values: a string, a run of 3 nulls and a reference fill 5 slots with 3
        // values. A length of 0 reads nothing and keeps an empty range.
        uint32_t filled = 0;
        while (filled < length) {
            const Value v = ReadValueRecord(depth + 1, true, length - filled);
            scratch_.push_back(v);
            filled += v.kind == Value::Kind::NullRun ? uint32_t(v.bits) : 1;
        }
        KeepValues(slot, mark);
    }

    // Reads one object, whose type byte is already consumed, with whatever is nested in it, and
    // returns its id. ReadMembers and ReadEntries add one to the depth, so the limit bounds the
    // recursion and the call stack: at 32, depth 32 passes and 33 is refused.
    int32_t ReadObject(RecordType type, std::size_t at, int depth) {
        if (depth > limits_.maxDepth)
            Fail(at, "objects nested more than " + std::to_string(limits_.maxDepth) + " deep");
        Object o;
        o.offset = uint32_t(at);
        switch (type) {
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes: {
            ClassRecord c = ReadClassRecord(type == RecordType::ClassWithMembersAndTypes, o.id);
            o.classIndex = uint32_t(g_.classes.size());
            g_.classes.push_back(std::move(c));
            o.declaresClass = true;
            const uint32_t slot = AddObject(std::move(o));
            const int32_t id = g_.objects[slot].id;
            ReadMembers(slot, g_.classes[g_.objects[slot].classIndex], depth);
            return id;
        }
        case RecordType::ClassWithId: {
            o.id = I32("a ClassWithId record");
            const std::size_t metaAt = pos_;
            // Names the object whose record declared the class: if object 5 did, a ClassWithId
            // with 9 and 5 gives object 9 the class index of object 5. An object that itself came
            // from a ClassWithId does not qualify, as its declaresClass is false.
            const int32_t meta = I32("a ClassWithId record");
            const Object* declaring = g_.Find(meta);
            if (!declaring || !declaring->declaresClass)
                Fail(metaAt, "ClassWithId refers to class " + std::to_string(meta) +
                                 ", which is not declared before it");
            // `declaring` points into g_.objects, so it must be used before AddObject, which may
            // reallocate that vector.
            o.classIndex = declaring->classIndex;
            const uint32_t slot = AddObject(std::move(o));
            ReadMembers(slot, g_.classes[g_.objects[slot].classIndex], depth);
            return g_.objects[slot].id;
        }
        case RecordType::BinaryObjectString:
            o.kind = Object::Kind::String;
            o.id = I32("a BinaryObjectString record");
            o.text = Text("a string");
            return g_.objects[AddObject(std::move(o))].id;
        case RecordType::ArraySingleString: {
            o.kind = Object::Kind::StringArray;
            o.id = I32("an ArraySingleString record");
            o.length = ArrayLength();
            const uint32_t slot = AddObject(std::move(o));
            ReadEntries(slot, g_.objects[slot].length, depth);
            return g_.objects[slot].id;
        }
        case RecordType::BinaryArray: {
            o.kind = Object::Kind::ClassArray;
            o.id = I32("a BinaryArray record");
            const std::size_t kindAt = pos_;
            const uint8_t arrayType = U8("a BinaryArray record");
            if (arrayType != uint8_t(BinaryArrayType::Single))
                Fail(kindAt, "BinaryArray of array type " + std::to_string(arrayType) +
                                 "; save files hold single-dimension arrays only");
            const std::size_t rankAt = pos_;
            const int32_t rank = I32("a BinaryArray record");
            // A single length follows the rank, and the code reads just one, so another rank would
            // throw off the fields after it.
            if (rank != 1)
                Fail(rankAt, "BinaryArray of rank " + std::to_string(rank) + "; save files use rank 1");
            o.length = ArrayLength();
            const std::size_t elementAt = pos_;
            const uint8_t element = U8("a BinaryArray record");
            // This element kind is followed by a class name and a library id, which the next two
            // reads rely on.
            if (element != uint8_t(BinaryType::Class))
                Fail(elementAt, "BinaryArray of element type kind " + std::to_string(element) +
                                    "; save files hold arrays of the game's classes only");
            o.text = Text("an array's element class name");
            o.elementLibrary = I32("an array's element library id");
            const uint32_t slot = AddObject(std::move(o));
            ReadEntries(slot, g_.objects[slot].length, depth);
            return g_.objects[slot].id;
        }
        default:
            Unsupported(at, uint8_t(type));
        }
    }

    void Finish() {
        // The store has stopped growing: the objects can point into it now.
        for (std::size_t i = 0; i < ranges_.size(); ++i)
            g_.objects[i].values =
                std::span<const Value>(g_.values).subspan(ranges_[i].first, ranges_[i].second);
        if (!g_.Find(g_.rootId))
            Fail(1,
                 "the root object " + std::to_string(g_.rootId) + " named by the header is not in the file");
        // References may point forward, so they can be checked only once the objects are in. After
        // this, Graph::Find gives an object, not null, for the id of a stored reference, and users
        // of the graph may dereference it directly.
        for (const Object& o : g_.objects)
            for (const Value& v : o.values)
                if (v.kind == Value::Kind::Reference && !g_.Find(v.Id()))
                    Fail(v.offset,
                         "reference to object " + std::to_string(v.Id()) + ", which the file does not hold");
    }

    std::span<const uint8_t> in_;
    ReadLimits limits_;
    uint64_t slotBudget_;
    uint64_t slotsUsed_ = 0;
    std::size_t pos_ = 0;
    Graph g_;
    // Entries of the arrays being read, the innermost on top; empty again after each top-level
    // object.
    std::vector<Value> scratch_;
    // Start and count rather than pointers, since the store may reallocate while it grows.
    std::vector<std::pair<std::size_t, std::size_t>> ranges_; // per object: its values in the store
};

} // namespace

// A fresh Reader per call, so nothing carries over between streams. A refusal leaves as an
// exception, with no partial graph returned.
Graph ReadGraph(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return Reader(bytes, limits).Run();
}

} // namespace ww::nrbf
