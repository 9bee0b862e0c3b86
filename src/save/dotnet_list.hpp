#pragma once

// A list that behaves like the .NET generic list the save file was written from: besides its elements
// it has a storage capacity that grows the same way (0, then 4, then doubling) and a modification
// counter. Both are written to the save file, so a file read and written again keeps them.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ww {

template <class T> class List {
public:
    List() = default;

    // Like a collection initializer: one Add per element.
    List(std::initializer_list<T> elements) {
        for (const T& e : elements)
            Add(e);
    }

    // Like constructing from a collection: the capacity is the count and nothing has been modified yet.
    explicit List(std::vector<T> elements)
        : items_(std::move(elements)), capacity_(static_cast<int32_t>(items_.size())) {}

    // A list as a save file describes it.
    List(std::vector<T> elements, int32_t capacity, int32_t version)
        : items_(std::move(elements)), capacity_(capacity), version_(version) {
        if (capacity_ < Count())
            throw std::invalid_argument("list capacity " + std::to_string(capacity_) + " is below its " +
                                        std::to_string(Count()) + " elements");
    }

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    int32_t Capacity() const { return capacity_; }
    int32_t Version() const { return version_; }
    bool Empty() const { return items_.empty(); }

    const T& operator[](int32_t index) const { return items_.at(CheckedIndex(index)); }
    void Set(int32_t index, T value) {
        items_.at(CheckedIndex(index)) = std::move(value);
        ++version_;
    }

    void Add(T value) {
        if (Count() == capacity_) Grow(Count() + 1);
        items_.push_back(std::move(value));
        ++version_;
    }

    void Insert(int32_t index, T value) {
        if (index < 0 || index > Count()) throw std::out_of_range("list index " + std::to_string(index));
        if (Count() == capacity_) Grow(Count() + 1);
        items_.insert(items_.begin() + index, std::move(value));
        ++version_;
    }

    // Removes the first equal element; false when there is none.
    bool Remove(const T& value) {
        int32_t i = IndexOf(value);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    void RemoveAt(int32_t index) {
        items_.erase(items_.begin() + CheckedIndex(index));
        ++version_;
    }

    // Keeps the capacity, as the .NET list does.
    void Clear() {
        items_.clear();
        ++version_;
    }

    int32_t IndexOf(const T& value) const {
        auto it = std::find(items_.begin(), items_.end(), value);
        return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }

private:
    size_t CheckedIndex(int32_t index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("list index " + std::to_string(index));
        return static_cast<size_t>(index);
    }

    void Grow(int32_t min) {
        int64_t next = capacity_ == 0 ? 4 : int64_t(capacity_) * 2;
        capacity_ = static_cast<int32_t>(std::clamp<int64_t>(next, min, INT32_MAX));
    }

    std::vector<T> items_;
    int32_t capacity_ = 0;
    int32_t version_ = 0;
};

} // namespace ww
