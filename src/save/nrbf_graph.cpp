#include "save/nrbf_graph.hpp"

namespace ww::nrbf {

int ClassInfo::FindMember(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

const Object* Graph::Find(int32_t id) const {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &objects[it->second];
}

} // namespace ww::nrbf
