// Identities for engine objects and components, and handles that resolve to nothing once the
// object they name is gone, even when a new object later lives at the same address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ww::view {

// A slot in the process's identity table and the generation the slot had when it was given out.
// Generation 0 is never given out, so a default Id names nothing.
struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;
    friend bool operator==(Id, Id) = default;
};

// Gives its owner an identity for its whole life. A copy is a new thing with an identity of its
// own; assignment keeps each side's identity.
class Identified {
public:
    Identified();
    Identified(const Identified&);
    Identified& operator=(const Identified&) { return *this; }
    ~Identified();

    Id id() const { return id_; }

private:
    Id id_;
};

namespace detail {
// The living owner of the identity, or nullptr once it is gone.
Identified* Resolve(Id id);
} // namespace detail

// Names one object or component by identity. Get() is nullptr once it is gone.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* target) : id_(target ? Base(target)->id() : Id{}) {}
    Handle(T& target) : id_(Base(&target)->id()) {}

    T* Get() const {
        Identified* living = detail::Resolve(id_);
        return living ? static_cast<T*>(living) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Reads as the pointer it resolves to, so code that takes a pointer takes a handle.
    operator T*() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether the handle was ever given a target (alive or not).
    bool IsSet() const { return id_.generation != 0; }
    void Reset() { id_ = {}; }
    Id id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, T* b) { return a.Get() == b; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    static const Identified* Base(const T* target) { return target; }
    Id id_;
};

// What a list of handles resolves to now, without the ones that are gone.
template <class T> std::vector<T*> Living(const std::vector<Handle<T>>& handles) {
    std::vector<T*> living;
    for (const Handle<T>& handle : handles)
        if (T* target = handle.Get()) living.push_back(target);
    return living;
}

} // namespace ww::view
