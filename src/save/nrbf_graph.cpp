/*
 * Looks up class members by name and slots by object id, reporting absence as -1 or kNone.
 */
#include "save/nrbf_graph.hpp"

namespace ww::nrbf {

int ClassRecord::FindMember(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

uint32_t ObjectIndex::FindOther(int32_t id) const {
    const auto it = others_.find(id);
    return it == others_.end() ? kNone : it->second;
}

uint32_t ObjectIndex::InsertOther(int32_t id, uint32_t slot) {
    const auto [it, fresh] = others_.emplace(id, slot);
    // A repeated id keeps its first slot: 7 at slot 2, then at slot 5, returns 2.
    return fresh ? kNone : it->second;
}

} // namespace ww::nrbf
