// The saved game's counters (the wallet, encounter counts) are 32-bit integers whose sums wrap as
// two's complement, as the original game's arithmetic does: a save edited to hold a value near the
// limit must wrap round rather than make the sum undefined.
#pragma once

#include <cstdint>

namespace ww {

constexpr int32_t WrappingSum(int32_t value, int64_t amount) {
    // Unsigned arithmetic wraps by definition; the conversion back to int32_t is modular.
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(amount));
}

} // namespace ww
