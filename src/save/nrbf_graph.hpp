#pragma once

// A save file read into objects by id, before anything is known of the game's classes.
// Every member and array entry is either a primitive, a null or a reference to an object
// by id; strings and nested objects written in place are objects like the others.

#include "save/always_inline.hpp"
#include "save/arena.hpp"
#include "save/nrbf_records.hpp"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ww::nrbf {

struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string className;                         // SystemClass and Class
    int32_t libraryId = 0;                         // Class
};

struct ClassInfo {
    std::string name;
    std::optional<int32_t> libraryId; // none for system classes
    std::vector<MemberInfo> members;
};

// A member as a file declares it; its name points into the file's bytes.
struct MemberRecord {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
};

// A class as a file declares it. Only what reading needs is kept: member class names and
// libraries are checked and then left in the file.
struct ClassRecord {
    std::string name;
    std::optional<int32_t> libraryId; // none for system classes
    std::vector<MemberRecord> members;

    // Index of the member of that name, or -1.
    int FindMember(std::string_view member) const;
};

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference, NullRun };

    uint64_t bits = 0;   // a primitive's bytes, little-endian; a reference's id; a null run's length
    uint32_t offset = 0; // where the value's bytes or record begin
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;

    int32_t Id() const { return static_cast<int32_t>(bits); }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    bool AsBoolean() const { return bits != 0; }
};

struct Object {
    // OtherArray: any array the saved game holds none of (of numbers, of objects, of system
    // classes, jagged or of several dimensions), which a later game's members may hold.
    enum class Kind : uint8_t { Class, String, StringArray, ClassArray, OtherArray };

    Kind kind = Kind::Class;
    bool declaresClass = false; // Class: its record declares the class, which later ones may name
    int32_t id = 0;
    uint32_t offset = 0;     // where its record begins
    uint32_t classIndex = 0; // Class: index into Graph::classes
    uint32_t length = 0;     // arrays: number of slots
    int32_t elementLibrary = 0;
    // Class: one value per member. Arrays: the entries in order, consecutive nulls as one NullRun
    // (none for arrays of numbers, which are passed over). They live in the graph's value store.
    std::span<const Value> values;
    std::string_view text; // String: the text; ClassArray: the element class name; in the input

    // Arrays: the first `count` entries with null runs spread out, one call per slot.
    template <class F> void ForEachEntry(uint32_t count, F&& f) const {
        uint32_t done = 0;
        for (const Value& v : values) {
            if (done >= count) return;
            if (v.kind != Value::Kind::NullRun) {
                f(v);
                ++done;
                continue;
            }
            const uint64_t run = v.bits < count - done ? v.bits : count - done;
            for (uint64_t i = 0; i < run; ++i)
                f(Value{0, v.offset, Value::Kind::Null});
            done += uint32_t(run);
        }
        // Slots never written are null.
        for (; done < count; ++done)
            f(Value{});
    }
};

// Object id -> position in the graph. Writers number objects from a counter, so the ids of a
// file are mostly small: those within the bound set by Reserve go to a table indexed by the
// id itself, any others to a hash map.
class ObjectIndex {
public:
    explicit ObjectIndex(Arena& arena)
        : direct_(ArenaAllocator<uint32_t>(arena)),
          others_(ArenaAllocator<std::pair<const int32_t, uint32_t>>(arena)) {}

    // Ids from -bound to bound are looked up directly.
    void Reserve(uint32_t bound) {
        bound_ = int64_t(bound);
        direct_.assign(2 * std::size_t(bound) + 1, 0);
    }
    static constexpr uint32_t kNone = UINT32_MAX;
    // Records `id` at `slot`; returns the slot of an earlier object with that id, or kNone.
    WW_INLINE uint32_t Insert(int32_t id, uint32_t slot) {
        if (!Direct(id)) return InsertOther(id, slot);
        uint32_t& entry = direct_[At(id)];
        if (entry) return entry - 1;
        entry = slot + 1;
        return kNone;
    }
    // The slot of `id`, or kNone.
    WW_INLINE uint32_t Find(int32_t id) const { return Direct(id) ? direct_[At(id)] - 1 : FindOther(id); }
    // Records `id`, found before, at `slot` instead.
    void Set(int32_t id, uint32_t slot) {
        if (Direct(id))
            direct_[At(id)] = slot + 1;
        else
            others_[id] = slot;
    }

private:
    uint32_t FindOther(int32_t id) const;
    uint32_t InsertOther(int32_t id, uint32_t slot);
    bool Direct(int32_t id) const { return id >= -bound_ && id <= bound_; }
    std::size_t At(int32_t id) const { return std::size_t(int64_t(id) + bound_); }

    int64_t bound_ = -1;
    std::vector<uint32_t, ArenaAllocator<uint32_t>> direct_; // slot + 1, 0 for none
    std::unordered_map<int32_t, uint32_t, std::hash<int32_t>, std::equal_to<>,
                       ArenaAllocator<std::pair<const int32_t, uint32_t>>>
        others_;
};

inline constexpr std::size_t kArenaBlock = 16 << 10;

// The objects' values point into the graph's own store, so a graph is moved, never copied. Its
// texts point into the bytes it was read from, which must outlive it.
struct Graph {
    Graph() = default;
    Graph(Graph&&) = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    // The containers below draw on the arena: assigning would mix arenas.
    Graph& operator=(Graph&&) = delete;

    // The index's other ids come from here: one allocation per few dozen, not per id.
    std::unique_ptr<Arena> arena = std::make_unique<Arena>(kArenaBlock);
    int32_t rootId = 0;
    int32_t headerId = 0;
    std::map<int32_t, std::string> libraries;
    std::deque<ClassRecord> classes;
    std::vector<Object> objects; // sized from the file before reading, so it seldom grows
    ObjectIndex index{*arena};
    std::vector<Value> values; // every object's values, end to end

    const Object* Find(int32_t id) const {
        const uint32_t slot = index.Find(id);
        return slot == ObjectIndex::kNone ? nullptr : &objects[slot];
    }
    const ClassRecord& ClassOf(const Object& object) const { return classes[object.classIndex]; }
};

} // namespace ww::nrbf
