#pragma once

// A bump allocator for the bookkeeping of one read or write of the save file: memory is
// handed out from an inline block first, then from heap blocks, and only given back when the
// arena goes. ArenaAllocator lets the standard containers draw on it, so a whole file costs
// no allocation per object. Portable C++20: no <memory_resource>, which some standard
// libraries (the browser build's) lack.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace ww {

class Arena {
public:
    // `inlineBytes` of `buffer` are used before any heap block.
    Arena(std::byte* buffer, std::size_t inlineBytes, std::size_t blockBytes = 16 << 10)
        : next_(buffer), end_(buffer + inlineBytes), blockBytes_(blockBytes) {}
    explicit Arena(std::size_t blockBytes = 16 << 10) : blockBytes_(blockBytes) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t align) {
        auto at = (reinterpret_cast<std::uintptr_t>(next_) + (align - 1)) & ~std::uintptr_t(align - 1);
        if (next_ && at + bytes <= reinterpret_cast<std::uintptr_t>(end_)) {
            next_ = reinterpret_cast<std::byte*>(at + bytes);
            return reinterpret_cast<void*>(at);
        }
        return Grow(bytes, align);
    }

private:
    void* Grow(std::size_t bytes, std::size_t align) {
        const std::size_t size = bytes + align > blockBytes_ ? bytes + align : blockBytes_;
        blocks_.push_back(std::make_unique<std::byte[]>(size));
        next_ = blocks_.back().get();
        end_ = next_ + size;
        // Blocks grow with what is asked of them, so a large file needs few of them.
        if (blockBytes_ < (std::size_t(1) << 20)) blockBytes_ *= 2;
        return Allocate(bytes, align);
    }

    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t blockBytes_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

// An arena with its first block inside it.
template <std::size_t N> class InlineArena : public Arena {
public:
    // The buffer's address only (it is not read before it is built), which clang accepts as such.
    InlineArena() : Arena(reinterpret_cast<std::byte*>(&buffer_), N) {}

private:
    alignas(std::max_align_t) std::array<std::byte, N> buffer_;
};

// A standard allocator drawing on an arena; freeing is a no-op.
template <class T> class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(Arena& arena) noexcept : arena_(&arena) {}
    template <class U> ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.arena()) {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) noexcept {}

    Arena* arena() const noexcept { return arena_; }
    template <class U> bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return arena_ == other.arena();
    }

private:
    Arena* arena_;
};

} // namespace ww
