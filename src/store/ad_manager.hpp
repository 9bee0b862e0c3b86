// The advert listener on the advert overlay: the least start-up needs, the flag that arms it.
#pragma once

namespace ww {

class AdManager {
public:
    // False until start-up has hidden the overlay, so that no advert shows at scene load.
    static inline bool IsReady = false;
    static void Reset() { IsReady = false; }
};

} // namespace ww
