#include "view/handle.hpp"

#include <vector>

namespace ww::view {

namespace {

struct Slot {
    Identified* owner = nullptr;
    uint32_t generation = 0;
};

// One table for the process: objects move between engines' scenes and templates, and a handle
// must stay comparable across them. Never destroyed, so that objects with static storage may
// outlive every other static.
struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 is the null slot
    std::vector<uint32_t> free;
};

Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

Id Acquire(Identified* owner) {
    Table& table = TheTable();
    uint32_t slot = 0;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& s = table.slots[slot];
    s.owner = owner;
    // A slot reused after every generation wraps past 0, which stays the null generation.
    if (++s.generation == 0) s.generation = 1;
    return {slot, s.generation};
}

} // namespace

Identified::Identified() : id_(Acquire(this)) {}

Identified::Identified(const Identified&) : id_(Acquire(this)) {}

Identified::~Identified() {
    Table& table = TheTable();
    Slot& s = table.slots[id_.slot];
    s.owner = nullptr;
    table.free.push_back(id_.slot);
}

namespace detail {

Identified* Resolve(Id id) {
    if (id.generation == 0) return nullptr;
    const Table& table = TheTable();
    if (id.slot >= table.slots.size()) return nullptr;
    const Slot& s = table.slots[id.slot];
    return s.generation == id.generation ? s.owner : nullptr;
}

} // namespace detail

} // namespace ww::view
