#include "save/nrbf_graph.hpp"

namespace ww::nrbf {

int ClassInfo::FindMember(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

std::vector<Value> Object::Entries(uint32_t count) const {
    std::vector<Value> slots;
    slots.reserve(count);
    for (const Value& v : values) {
        if (slots.size() >= count) break;
        if (v.kind != Value::Kind::NullRun) {
            slots.push_back(v);
            continue;
        }
        const uint64_t room = count - slots.size();
        slots.insert(slots.end(), static_cast<std::size_t>(v.bits < room ? v.bits : room),
                     Value{0, v.offset, Value::Kind::Null});
    }
    slots.resize(count); // slots never written are null
    return slots;
}

const Object* Graph::Find(int32_t id) const {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &objects[it->second];
}

} // namespace ww::nrbf
