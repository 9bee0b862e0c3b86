/*
 * Turns the bytes of a save file into a Graph in one forward pass. Run takes the top-level records
 * one by one; members and entries that are records go through ReadValueRecord, which calls
 * ReadObject again for an object written in place and leaves a reference to its id. All values
 * share one store, g_.values, and ranges_ notes each object's part of it. An object is registered
 * before its contents are read, so those can refer back to it. References may also point forward,
 * so Finish checks them after the last record, once the objects have their views of the store.
 */
#include "save/nrbf_reader.hpp"

#include "save/nrbf_input.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace ww::nrbf {
namespace {

// The most dimensions an array may have, as in .NET.
constexpr int32_t kMaxRank = 32;

// Good for one Run, which moves the graph out. A refusal is thrown from wherever it is found and
// drops what was read so far.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, const ReadLimits& limits) : in_(bytes, limits), limits_(limits) {}

    Graph Run() {
        CheckFileSize(in_.Size(), limits_.maxInputBytes);
        in_.Header(g_.rootId, g_.headerId);
        // Every id the game gives out stands for a record of some sixty bytes, so its ids stay
        // well below a sixteenth of the file's size; larger ones are still found, only more
        // slowly. A larger table costs more to clear than it saves.
        g_.index.Reserve(uint32_t(std::min<std::size_t>(in_.Size() / 16 + 64, 1u << 16)));
        // About one value per seven bytes and one object per 25 in the game's files; beyond a
        // mebibyte the stores just grow.
        const std::size_t expected = std::min<std::size_t>(in_.Size(), 1u << 20);
        // The divisors sit a little below the averages, leaving some slack: a file of 600,000
        // bytes gets room for 100,000 values and 25,000 objects.
        g_.values.reserve(expected / 6);
        ranges_.reserve(expected / 24);
        g_.objects.reserve(expected / 24);
        scratch_.reserve(64);
        while (true) {
            const std::size_t at = in_.Pos();
            const uint8_t type = in_.U8("a record type");
            switch (static_cast<RecordType>(type)) {
            case RecordType::MessageEnd:
                // MessageEnd is the only way out without a refusal: a file that stops before it
                // fails in U8. Bytes after it are not looked at.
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
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::BinaryArray:
                ReadObject(static_cast<RecordType>(type), at, 0);
                break;
            case RecordType::MemberPrimitiveTyped:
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
    [[noreturn]] static void Fail(std::size_t at, const std::string& why) { Input::Fail(at, why); }
    [[noreturn]] static void Unsupported(std::size_t at, uint8_t type) { Input::Unsupported(at, type); }

    void ReadLibrary(std::size_t at) {
        const int32_t id = in_.I32("a BinaryLibrary record");
        std::string name(in_.Text("a library name"));
        if (!g_.libraries.emplace(id, std::move(name)).second)
            Fail(at, "library id " + std::to_string(id) + " is declared twice");
    }

    // The returned slot indexes both g_.objects and ranges_, which grow together here and nowhere
    // else. Callers hold on to the slot, not a reference, because reading nested objects adds more
    // and may move them all.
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
        // An empty range until values are read; strings and skipped arrays of numbers keep it.
        ranges_.emplace_back(0, 0);
        return slot;
    }

    ClassRecord ReadClassRecord(bool withLibrary, int32_t& id) {
        id = in_.I32("a class record");
        ClassRecord c;
        c.name = std::string(in_.Text("a class name"));
        // Called after the count has been checked against the bytes left, at two per member, so
        // 100 remaining bytes never ask for more than 50 members.
        in_.Members([&c](uint32_t count) {
            c.members.resize(count);
            return std::span<MemberRecord>(c.members);
        });
        if (withLibrary) {
            const std::size_t at = in_.Pos();
            const int32_t library = in_.I32("a class record's library id");
            if (!g_.libraries.contains(library))
                Fail(at, "class '" + c.name + "' names library " + std::to_string(library) +
                             ", which is not declared before it");
            c.libraryId = library;
        }
        return c;
    }

    // No record type byte comes before such a value: the class's member list gave its type, and
    // the bytes follow directly.
    Value ReadPrimitive(const MemberRecord& m) {
        const std::size_t at = in_.Pos();
        return Value{in_.Primitive(m), uint32_t(at), Value::Kind::Primitive, m.primitive};
    }

    // The record that stands for a member or an array entry. `room` is how many array
    // slots are left for a run of nulls (0 outside arrays).
    Value ReadValueRecord(int depth, bool inArray, uint32_t room) {
        while (true) {
            const std::size_t at = in_.Pos();
            const uint8_t type = in_.U8("a member value");
            switch (static_cast<RecordType>(type)) {
            case RecordType::ObjectNull:
                return Value{0, uint32_t(at), Value::Kind::Null};
            case RecordType::MemberReference: {
                const int32_t id = in_.I32("a MemberReference record");
                if (id == 0) Fail(at, "reference to object id 0");
                // Through uint32_t so that a negative id is not sign-extended: -5 is kept as
                // 0xFFFFFFFB. The object may come later in the file, so its existence is left to
                // Finish.
                return Value{uint64_t(uint32_t(id)), uint32_t(at), Value::Kind::Reference};
            }
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray)
                    Fail(at, "a " + RecordTypeName(type) + " record where a member value is expected");
                // Wide and signed, so a negative count stays negative and the comparison with
                // room, a uint32_t, cannot wrap.
                const int64_t n = type == uint8_t(RecordType::ObjectNullMultiple256)
                                      ? int64_t(in_.U8("an ObjectNullMultiple256 record"))
                                      : int64_t(in_.I32("an ObjectNullMultiple record"));
                // A run of none would add a value without filling a slot, and an array's values
                // could outgrow its length.
                if (n <= 0) Fail(at, "a run of " + std::to_string(n) + " nulls");
                // With 7 of 10 slots filled, room is 3 and a run of 4 is refused.
                if (n > int64_t(room))
                    Fail(at, "a run of " + std::to_string(n) + " nulls overruns the " + std::to_string(room) +
                                 " slots left in the array");
                return Value{uint64_t(n), uint32_t(at), Value::Kind::NullRun};
            }
            case RecordType::MemberPrimitiveTyped: {
                // A number held where any object may be (a member or an entry of type object).
                const PrimitiveType p = PrimitiveOfValues("a MemberPrimitiveTyped record");
                const uint64_t bits = in_.PrimitiveValue(p, "a MemberPrimitiveTyped record");
                return Value{bits, uint32_t(at), Value::Kind::Primitive, p};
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
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::BinaryArray: {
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

    // The primitive type of a value or of an array's values.
    PrimitiveType PrimitiveOfValues(const char* what) {
        const std::size_t at = in_.Pos();
        const uint8_t p = in_.U8(what);
        // Later reads take this test for granted: VariablePrimitive would read any other type
        // without a fixed size as a Char.
        if (!Input::InArrays(PrimitiveType(p))) Fail(at, std::string(what) + " of " + PrimitiveTypeName(p));
        return PrimitiveType(p);
    }

    // An array's values are gathered on a stack, above those of the objects it is nested in,
    // then moved to the graph's store in one piece.
    void KeepValues(uint32_t slot, std::size_t mark) {
        // The start is the store's size before the insert. With mark 5 and 8 values on the stack,
        // the array gets the 3 from index 5 up.
        ranges_[slot] = {g_.values.size(), scratch_.size() - mark};
        g_.values.insert(g_.values.end(), scratch_.begin() + std::ptrdiff_t(mark), scratch_.end());
        scratch_.resize(mark);
    }

    // A class has one value per member, so its place in the store is known before its
    // members are read; objects nested in them go after it.
    void ReadMembers(uint32_t slot, const ClassRecord& c, int depth) {
        const std::size_t first = g_.values.size();
        // With 10 values stored, a class of 3 members takes places 10 to 12, and the values of an
        // object nested in its first member start at 13 or later.
        g_.values.resize(first + c.members.size());
        ranges_[slot] = {first, c.members.size()};
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            const MemberRecord& m = c.members[i];
            const Value v =
                m.type == BinaryType::Primitive ? ReadPrimitive(m) : ReadValueRecord(depth + 1, false, 0);
            // Stored by index after the read: a nested object may have grown the store and moved
            // it, so no place in it can be held across the call.
            g_.values[first + i] = v;
        }
    }

    void ReadEntries(uint32_t slot, uint32_t length, int depth) {
        // This array's entries start here; a nested array marks a higher place and cuts the stack
        // back to it before this one goes on.
        const std::size_t mark = scratch_.size();
        uint32_t filled = 0;
        while (filled < length) {
            const Value v = ReadValueRecord(depth + 1, true, length - filled);
            scratch_.push_back(v);
            // A run is one value that fills many slots: length 10 made of a reference, 8 nulls and
            // a reference gives 3 values. A run was checked against the room left, so filled ends
            // exactly at length.
            filled += v.kind == Value::Kind::NullRun ? uint32_t(v.bits) : 1;
        }
        KeepValues(slot, mark);
    }

    int32_t ReadObject(RecordType type, std::size_t at, int depth) {
        // Depth starts at 0 for a top-level object and bounds the recursion: with the default
        // limit of 32, an object at depth 33 is refused.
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
            // With this flag set and the object added before its members are read, an object
            // nested inside can already name it in a ClassWithId record, as the nodes of a chain
            // do.
            o.declaresClass = true;
            const uint32_t slot = AddObject(std::move(o));
            const int32_t id = g_.objects[slot].id;
            ReadMembers(slot, g_.classes[g_.objects[slot].classIndex], depth);
            return id;
        }
        case RecordType::ClassWithId: {
            o.id = in_.I32("a ClassWithId record");
            const std::size_t metaAt = in_.Pos();
            const int32_t meta = in_.I32("a ClassWithId record");
            // The id names the object whose record carried the member list, not a class. An object
            // that was itself a ClassWithId does not count.
            const Object* declaring = g_.Find(meta);
            if (!declaring || !declaring->declaresClass)
                Fail(metaAt, "ClassWithId refers to class " + std::to_string(meta) +
                                 ", which is not declared before it");
            // Taken before AddObject, which may move the objects and leave `declaring` dangling.
            o.classIndex = declaring->classIndex;
            const uint32_t slot = AddObject(std::move(o));
            ReadMembers(slot, g_.classes[g_.objects[slot].classIndex], depth);
            return g_.objects[slot].id;
        }
        case RecordType::BinaryObjectString:
            o.kind = Object::Kind::String;
            o.id = in_.I32("a BinaryObjectString record");
            o.text = in_.Text("a string");
            return g_.objects[AddObject(std::move(o))].id;
        case RecordType::ArraySingleString: {
            o.kind = Object::Kind::StringArray;
            o.id = in_.I32("an ArraySingleString record");
            o.length = in_.ArrayLength();
            const uint32_t slot = AddObject(std::move(o));
            ReadEntries(slot, g_.objects[slot].length, depth);
            return g_.objects[slot].id;
        }
        case RecordType::ArraySinglePrimitive: {
            // Numbers, which no saved field holds (a later game's member): passed over.
            o.kind = Object::Kind::OtherArray;
            o.id = in_.I32("an ArraySinglePrimitive record");
            o.length = in_.ArrayLength();
            const PrimitiveType element = PrimitiveOfValues("an ArraySinglePrimitive record");
            const uint32_t slot = AddObject(std::move(o));
            // The object keeps its id and length, so references to it still resolve.
            in_.SkipPrimitives(element, g_.objects[slot].length, "an array of numbers");
            return g_.objects[slot].id;
        }
        case RecordType::ArraySingleObject: {
            o.kind = Object::Kind::OtherArray;
            o.id = in_.I32("an ArraySingleObject record");
            o.length = in_.ArrayLength();
            const uint32_t slot = AddObject(std::move(o));
            ReadEntries(slot, g_.objects[slot].length, depth);
            return g_.objects[slot].id;
        }
        case RecordType::BinaryArray:
            return ReadBinaryArray(std::move(o), depth);
        default:
            Unsupported(at, uint8_t(type));
        }
    }

    // The game's arrays are single arrays of its classes. Any other (of numbers, of system
    // classes, jagged, of several dimensions) is a later game's member, read to be passed over.
    int32_t ReadBinaryArray(Object&& o, int depth) {
        o.id = in_.I32("a BinaryArray record");
        const std::size_t kindAt = in_.Pos();
        const uint8_t arrayType = in_.U8("a BinaryArray record");
        if (arrayType > uint8_t(BinaryArrayType::RectangularOffset))
            Fail(kindAt, "BinaryArray of unknown array type " + std::to_string(arrayType));
        const bool single = arrayType == uint8_t(BinaryArrayType::Single) ||
                            arrayType == uint8_t(BinaryArrayType::SingleOffset);
        const std::size_t rankAt = in_.Pos();
        const int32_t rank = in_.I32("a BinaryArray record");
        if (rank < 1 || rank > kMaxRank || (single && rank != 1))
            Fail(rankAt, "BinaryArray of rank " + std::to_string(rank));
        o.length = in_.ArraySlots(rank);
        // The kinds from SingleOffset up carry a lower bound for each dimension, read only to
        // reach what follows.
        if (arrayType >= uint8_t(BinaryArrayType::SingleOffset))
            for (int32_t d = 0; d < rank; ++d)
                in_.I32("an array's lower bound");
        const std::size_t elementAt = in_.Pos();
        const uint8_t element = in_.U8("a BinaryArray record");
        if (element > uint8_t(BinaryType::PrimitiveArray))
            Fail(elementAt, "BinaryArray of unknown element type kind " + std::to_string(element));
        PrimitiveType primitive = PrimitiveType::None;
        // Both kinds name a primitive type, but only Primitive entries are bare values; those of
        // PrimitiveArray are read as records below.
        if (element == uint8_t(BinaryType::Primitive) || element == uint8_t(BinaryType::PrimitiveArray))
            primitive = PrimitiveOfValues("an array's element type");
        else if (element == uint8_t(BinaryType::SystemClass))
            in_.Text("an array's element class name");
        // An array of a class with a lower bound is not a ClassArray: its element name and library
        // are still read, below, to keep the position right.
        if (arrayType == uint8_t(BinaryArrayType::Single) && element == uint8_t(BinaryType::Class)) {
            o.kind = Object::Kind::ClassArray;
            o.text = in_.Text("an array's element class name");
            o.elementLibrary = in_.I32("an array's element library id");
        } else {
            o.kind = Object::Kind::OtherArray;
            if (element == uint8_t(BinaryType::Class)) {
                in_.Text("an array's element class name");
                in_.I32("an array's element library id");
            }
        }
        const uint32_t slot = AddObject(std::move(o));
        // Entries that are records are read even in an OtherArray: a record does not state its
        // overall length, and objects inside may be referred to from elsewhere.
        if (element == uint8_t(BinaryType::Primitive))
            in_.SkipPrimitives(primitive, g_.objects[slot].length, "an array of numbers");
        else
            ReadEntries(slot, g_.objects[slot].length, depth);
        return g_.objects[slot].id;
    }

    // The order matters: the reference check walks o.values, which shows nothing until the first
    // loop has set it.
    void Finish() {
        // The store has stopped growing: the objects can point into it now.
        for (std::size_t i = 0; i < ranges_.size(); ++i)
            g_.objects[i].values =
                std::span<const Value>(g_.values).subspan(ranges_[i].first, ranges_[i].second);
        // Offset 1 is where the header keeps the root id, just after its type byte.
        if (!g_.Find(g_.rootId))
            Fail(1,
                 "the root object " + std::to_string(g_.rootId) + " named by the header is not in the file");
        // Only a Reference holds an id in its bits; a NullRun holds a count and a Primitive its
        // value, so the kind is tested first.
        for (const Object& o : g_.objects)
            for (const Value& v : o.values)
                if (v.kind == Value::Kind::Reference && !g_.Find(v.Id()))
                    Fail(v.offset,
                         "reference to object " + std::to_string(v.Id()) + ", which the file does not hold");
    }

    Input in_;
    ReadLimits limits_;
    Graph g_;
    // Entries of the arrays still being read, the outermost lowest; empty again between top-level
    // records.
    std::vector<Value> scratch_;
    // Positions, not pointers, because the store may move as it grows.
    std::vector<std::pair<std::size_t, std::size_t>> ranges_; // per object: its values in the store
};

} // namespace

// What comes back has passed Finish: its root and the target of each reference are in it. A
// refusal leaves as a FormatError.
Graph ReadGraph(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return Reader(bytes, limits).Run();
}

} // namespace ww::nrbf
