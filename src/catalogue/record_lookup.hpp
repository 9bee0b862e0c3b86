// The walks every catalogue lookup is made of: the lists are short, so no index is kept.
#pragma once

#include "catalogue/ids.hpp"
#include "catalogue/missing_record_error.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace ww {

namespace catalogue_detail {

template <class T, class Pred> const T* FirstWhere(const std::vector<T>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

template <class T, class Pred> std::vector<const T*> AllWhere(const std::vector<T>& list, Pred pred) {
    std::vector<const T*> found;
    for (const T& record : list) {
        if (pred(record)) found.push_back(&record);
    }
    return found;
}

template <class T, Identifier E> const T& Required(const T* record, const char* kind, E id) {
    if (record == nullptr)
        throw MissingRecordError("the catalogue has no " + std::string(kind) + " " + ToString(id));
    return *record;
}

} // namespace catalogue_detail
} // namespace ww
